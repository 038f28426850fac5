#pragma once

#include <functional>
#include <map>
#include <string>

namespace brisquel {

struct AdCompleteEvent {
  bool rewarded;
  std::string network;
  std::string placement;
  std::map<std::string, std::string> extras;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void AdComplete(const AdCompleteEvent& event) = 0;
  virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
  virtual bool HasPrivacyPage() const = 0;
  // The callback runs on the main loop, and not at all when the address cannot be had.
  virtual void FetchPrivacyUrl(std::function<void(const std::string& url)> onFetched) = 0;
};

}  // namespace brisquel

#pragma once

#include <functional>
#include <string>

namespace brisquel {

enum class Consent { Unknown, Granted, Revoked };

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;

  virtual void Initialize() = 0;
  virtual std::string Network() const = 0;
  virtual bool IsReady() const = 0;
  // The callback runs on the main loop, and only for an ad that was watched to its end.
  virtual void Show(std::function<void()> onCompleted) = 0;

  // Data-privacy consent, in general and for the ad network. Both outlast the run.
  virtual void GrantConsent() = 0;
  virtual void GrantNetworkConsent() = 0;
  virtual void RevokeNetworkConsent() = 0;
  virtual Consent NetworkConsent() const = 0;
};

}  // namespace brisquel

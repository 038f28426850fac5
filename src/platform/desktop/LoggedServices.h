/*
 * Declares the desktop game services and analytics, which write to the activity log instead of
 * calling a remote service. The game services keep only a signed-in flag, and the analytics only a
 * privacy address.
 */
#pragma once

#include "platform/Analytics.h"
#include "platform/GameServices.h"

// Services whose desktop form is a line in the activity log.
namespace brisquel {

class LoggedGameServices final : public GameServices {
 public:
  bool IsInitialized() const override { return _initialized; }
  void Initialize() override { _initialized = true; }
  void SignOut() override { _initialized = false; }
  void UnlockAchievement(std::string_view name) override;

 private:
  // Lasts only as long as this object: Initialize sets it and SignOut clears it.
  bool _initialized = false;
};

class LoggedAnalytics final : public Analytics {
 public:
  explicit LoggedAnalytics(std::string privacyUrl) : _privacyUrl(std::move(privacyUrl)) {}

  void AdComplete(const AdCompleteEvent& event) override;
  void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
  bool HasPrivacyPage() const override { return !_privacyUrl.empty(); }
  void FetchPrivacyUrl(std::function<void(const std::string&)> onFetched) override;

 private:
  // Empty means that there is no privacy page, and then FetchPrivacyUrl gives no answer.
  std::string _privacyUrl;
};

}  // namespace brisquel

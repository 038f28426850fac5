#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace brisquel {

// Switches the ad network's consent, and opens the analytics service's privacy page. Closing only hides it.
class OptionsPrivacyPanelController final : public Component {
 private:
  void Awake() override;
  void ShowConsent() const;

  void ShowDisableAlert();
  void DisableAdvertisingTargeting() const;
  void EnableAdvertisingTargeting() const;
  void GoToAnalyticsPrivacySettings();
  void SaveAndOpenUrl(const std::string& url);
  void ClosePanel() const { Hide(); }

  Handle<Button> _disableAdvertisingTargeting;
  Handle<Button> _enableAdvertisingTargeting;
  std::string _analyticsPrivacyURL;
};

}  // namespace brisquel

/*
 * Shows the ad consent as two buttons of which one can be pressed at a time, and leads to the
 * analytics privacy page. A change goes to the ads platform first, and ShowConsent then reads the
 * state back, so the panel keeps no copy that could differ. Disabling asks for confirmation, while
 * enabling takes effect at once.
 */
#include "core/options/OptionsPrivacyPanelController.h"

#include "core/alerts/ConfirmAlert.h"
#include "platform/Platform.h"

namespace brisquel {

void OptionsPrivacyPanelController::Awake() {
  _disableAdvertisingTargeting = Child<Button>("DisableTargetingButton");
  _enableAdvertisingTargeting = Child<Button>("EnableTargetingButton");
  // Needs both button handles, so it comes after they are taken.
  ShowConsent();

  _disableAdvertisingTargeting->OnClick(this, &OptionsPrivacyPanelController::ShowDisableAlert);
  _enableAdvertisingTargeting->OnClick(this, &OptionsPrivacyPanelController::EnableAdvertisingTargeting);
  Child<Button>("ClosePrivacyButton")->OnClick(this, &OptionsPrivacyPanelController::ClosePanel);

  const auto analyticsButton = Child<Button>("AnalyticsButton");
  analyticsButton->OnClick(this, &OptionsPrivacyPanelController::GoToAnalyticsPrivacySettings);
  // Without a privacy page the button is hidden, so a click never asks for an address that does
  // not exist.
  analyticsButton->SetShown(Platform::GetAnalytics().HasPrivacyPage());
}

void OptionsPrivacyPanelController::ShowConsent() const {
  // Any state but Revoked is shown as enabled. When revoked, the disable button carries the
  // "Chosen" mark and is locked, and only the enable button can be pressed.
  const bool revoked = Platform::Ads().NetworkConsent() == Consent::Revoked;
  _disableAdvertisingTargeting->SetInteractable(!revoked);
  _enableAdvertisingTargeting->SetInteractable(revoked);
  _disableAdvertisingTargeting->Child("Chosen")->SetShown(revoked);
  _enableAdvertisingTargeting->Child("Chosen")->SetShown(!revoked);
}

void OptionsPrivacyPanelController::ShowDisableAlert() {
  ConfirmAlert::Ask({.message = "Do you really want to disable? you will see non pertinent ads\n"
                                "WARNING: updates will be available next app launch",
                     .onConfirm = Bind(this, &OptionsPrivacyPanelController::DisableAdvertisingTargeting),
                     .name = "DisableConsentAlert"});
}

void OptionsPrivacyPanelController::DisableAdvertisingTargeting() const {
  Platform::Ads().RevokeNetworkConsent();
  ShowConsent();
}

void OptionsPrivacyPanelController::EnableAdvertisingTargeting() const {
  Platform::Ads().GrantNetworkConsent();
  ShowConsent();
}

void OptionsPrivacyPanelController::GoToAnalyticsPrivacySettings() {
  // Once an address has been fetched, later clicks reuse it. The first click opens nothing by
  // itself: the page follows when the reply reaches SaveAndOpenUrl.
  if (!_analyticsPrivacyURL.empty()) return Platform::GetDevice().OpenUrl(_analyticsPrivacyURL);
  Platform::GetAnalytics().FetchPrivacyUrl(Bind(this, &OptionsPrivacyPanelController::SaveAndOpenUrl));
}

void OptionsPrivacyPanelController::SaveAndOpenUrl(const std::string& url) {
  _analyticsPrivacyURL = url;
  Platform::GetDevice().OpenUrl(url);
}

}  // namespace brisquel

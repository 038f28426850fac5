/*
 * Stands in for an ad network with a card built from the platform bundle, and keeps the consent
 * answers in the preferences. Initialize has to load the bundle before Show takes the template
 * from it.
 */
#include "platform/desktop/HouseAds.h"

#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "platform/desktop/HouseAdCard.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "platform";
constexpr char kConsentKey[] = "AdConsent";
constexpr char kNetworkConsentKey[] = "AdNetworkConsent";
constexpr char kGranted[] = "granted";
constexpr char kRevoked[] = "revoked";

}  // namespace

void HouseAds::Initialize() {
  Assets::Load(kBundle);
}

void HouseAds::Show(std::function<void()> onCompleted) {
  // IsReady tests this handle, so no further advert is offered while the card exists.
  _card = Assets::Get<Template>(kBundle, "HouseAd").Instantiate();
  _card->Get<HouseAdCard>()->Run(std::move(onCompleted));
}

void HouseAds::GrantConsent() {
  Preferences::SetString(kConsentKey, kGranted);
}
void HouseAds::GrantNetworkConsent() {
  Preferences::SetString(kNetworkConsentKey, kGranted);
}
void HouseAds::RevokeNetworkConsent() {
  Preferences::SetString(kNetworkConsentKey, kRevoked);
}

Consent HouseAds::NetworkConsent() const {
  const std::string stored = Preferences::GetString(kNetworkConsentKey);
  if (stored == kGranted) return Consent::Granted;
  // A missing or unfamiliar value counts as Unknown, not as a refusal.
  return stored == kRevoked ? Consent::Revoked : Consent::Unknown;
}

}  // namespace brisquel

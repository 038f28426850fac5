/*
 * Keeps the merchants bar, from the purchases that fill it to the claim that empties it. The value
 * lives in the save and is read again on each use, so a change shows only after LoadMerchantsBar.
 * A claim is settled in the callback, with the prize the server names.
 */
#include "shop/merchants/MerchantsBar.h"

#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "rules/Counters.h"
#include "rules/Shop.h"
#include "shop/PowerGrant.h"

namespace brisquel {
namespace {

constexpr char kClaimPath[] = "/api/shop/merchants/getMerchantsBarPP.php?pValue=";
constexpr int kDailyBarPurchases = 3;

int BarValue() {
  return GameSaveManager::LoadValueFromFile(keys::kMerchantsBar, 0);
}

}  // namespace

void MerchantsBar::Awake() {
  _merchantsBar = Child("Bar");
  _merchantsBarClaimButton = Child<Button>("MerchantsBarClaimButton");
  _barInfoBalloon = Child("BarInfoBalloon");
  _merchantsBarClaimButton->OnClick(this, &MerchantsBar::CheckPPBar);
  _barInfoBalloon->Get<Button>()->OnClick(this, &MerchantsBar::DisableInfoBalloon);
  LoadMerchantsBar();
}

void MerchantsBar::LoadMerchantsBar() const {
  const int value = BarValue();
  // The cast matters: dividing the integers would show an empty bar until it is full.
  _merchantsBar->Child<Image>("Fill")->SetFillAmount(static_cast<float>(value) / rules::kFullMerchantsBar);
  _merchantsBar->Child<Text>("Label")->SetText(fmt::format("{} %", value));
  _merchantsBarClaimButton->Child("ClaimMark")->SetShown(value == rules::kFullMerchantsBar);
}

void MerchantsBar::AddPurchase(int barFillValue) {
  // A purchase uses up one of the day's three even if the bar is already full. With none left, it
  // adds nothing.
  const int purchasesLeft = save::DailyUsesLeft(rules::daily::kMerchantsBarBonus, kDailyBarPurchases);
  if (purchasesLeft < 1) return;
  save::SetDailyUsesLeft(rules::daily::kMerchantsBarBonus, purchasesLeft - 1);
  // With a full bar at 100, 90 + 25 is saved as 100. CheckPPBar and the claim mark test for
  // exactly the full value, so a bar that ran past it could not be claimed.
  GameSaveManager::SaveKeyToFile(keys::kMerchantsBar,
                                 std::clamp(BarValue() + barFillValue, 0, rules::kFullMerchantsBar));
}

void MerchantsBar::CheckPPBar() {
  // One button does two jobs: until the bar is full, it opens and closes the info balloon.
  if (BarValue() != rules::kFullMerchantsBar) return _barInfoBalloon->SetShown(!_barInfoBalloon->IsShown());
  NetworkManager::ServerRequest(kClaimPath, {}, Bind(this, &MerchantsBar::ClaimPPBarCallback));
}

void MerchantsBar::ClaimPPBarCallback(const Reply& reply) const {
  // The prize is the first entry of the list in the reply's first part.
  const Json prize = reply.JsonAt(0).At(0);
  const std::string powerCode = prize["RewardCode"].Text();
  const int powerPP = prize["RewardValue"].Int();
  // Emptied before the sync and before LoadMerchantsBar, which reads the value back.
  GameSaveManager::SaveKeyToFile(keys::kMerchantsBar, 0);
  if (GrantPowerPoints(powerCode, powerPP)) QuickMenuController::RefreshBadges();
  GameSaveManager::SyncFile();

  LoadMerchantsBar();
  _merchantsBarClaimButton->SetInteractable(false);
  ClaimedRewardAnimation::Open(ClaimedRewardAnimation::kPower, powerCode, powerPP);
}

}  // namespace brisquel

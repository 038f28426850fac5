/*
 * Lets the player claim the daily gift, and shows the time left once it is used. The count of
 * daily uses left decides between the two looks, both on waking and after a claim.
 */
#include "shop/screen/ShopDailyGift.h"

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/GiftOpeningController.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Wallet.h"
#include "engine/render/text/Text.h"
#include "rules/Counters.h"

namespace brisquel {
namespace {

constexpr char kGiftPath[] = "/api/shop/merchants/getDailyGift.php?pValue=";

// Until 07:00:00, a second before the date changes.
std::string TimeToNextGift() {
  using namespace std::chrono;
  // Whole units, rounded down: 5400 seconds give "1h", 3540 give "59m", and less than a minute
  // gives "0m".
  const seconds left{SecondsUntil(GameManagerScript::GetNextDateChange() - 1s)};
  return left >= 1h ? fmt::format("{}h", left / 1h) : fmt::format("{}m", left / 1min);
}

}  // namespace

void ShopDailyGift::Awake() {
  _shopGiftButton = Child<Button>("ShopGiftButton");
  _shopGiftButton->OnClick(this, &ShopDailyGift::GetShopDailyGift);
  SetShopDailyGift();
}

// Only switches to the countdown, never back. The time is written once per call and does not tick.
void ShopDailyGift::SetShopDailyGift() const {
  if (save::DailyUsesLeft(rules::daily::kShopGift) != 0) return;
  _shopGiftButton->SetInteractable(false);
  Child("Available")->Hide();
  Child("Countdown")->Show();
  Child<Text>("Countdown/Time")->SetText(TimeToNextGift());
}

void ShopDailyGift::GetShopDailyGift() {
  NetworkManager::ServerRequest(kGiftPath, {}, Bind(this, &ShopDailyGift::ShopDailyGiftCallback));
}

void ShopDailyGift::ShopDailyGiftCallback(const Reply& reply) const {
  const Json gift = reply.JsonAt(0).At(0);
  const std::string code = gift["RewardCode"].Text();
  // The wallet and the opening both use this incremented amount, so the player sees what was
  // added.
  const int amount = GameManagerScript::GetIncrementedValue(code, gift["RewardValue"].Int());
  // Must come before SetShopDailyGift, which reads this count and would otherwise leave the button
  // enabled.
  save::SetDailyUsesLeft(rules::daily::kShopGift, 0);
  GameManagerScript::UpdateCurrency(code, amount);
  GameSaveManager::SyncFile();
  SetShopDailyGift();
  GiftOpeningController::Open()->SetOpening(gift["RewardGiftRarity"].Int(), code, amount);
}

}  // namespace brisquel

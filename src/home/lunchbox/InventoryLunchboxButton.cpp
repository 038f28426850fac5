/*
 * Runs one lunchbox tile from countdown to opening. SetLunchbox reads the unlock date, Update
 * redraws the timer until it runs out, and a tap either asks the server to open the box or offers
 * an instant opening for Embers. Both replies meet in ShowLunchboxOpening, which grants the
 * rewards, empties the slot and syncs before the opening is played. Each decision works out the
 * time left anew from the unlock date and does not rely on the drawn value.
 */
#include "home/lunchbox/InventoryLunchboxButton.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/inventory/Loot.h"
#include "home/inventory/PlayerStatusBarInventoryController.h"
#include "home/lunchbox/LunchboxBar.h"
#include "home/lunchbox/LunchboxOpeningController.h"
#include "rules/Currencies.h"
#include "rules/Lunchboxes.h"

namespace brisquel {
namespace {

using rules::currency::kEmbers;

constexpr char kOpenPath[] = "/api/lunchBoxes/openLunchBox.php?pValue=";
constexpr char kSpeedUpPath[] = "/api/lunchBoxes/openLunchboxSpeedUp.php?pValue=";

}  // namespace

// Shows the two largest units: 3725 gives "1h 02m" and 60 gives "1m 00s". Hours do not roll over
// into days, so 90000 gives "25h 00m".
std::string InventoryLunchboxButton::CountdownText(int64_t seconds) {
  const std::chrono::hh_mm_ss left{std::chrono::seconds(seconds)};
  if (left.hours().count() > 0) return fmt::format("{}h {:02}m", left.hours().count(), left.minutes().count());
  if (left.minutes().count() > 0) return fmt::format("{}m {:02}s", left.minutes().count(), left.seconds().count());
  return fmt::format("{}s", seconds);
}

void InventoryLunchboxButton::SetLunchbox(int slot, std::string lunchboxCode) {
  _timerText = Child<Text>("Timer");
  _lunchboxSlot = slot;
  _lunchboxCode = std::move(lunchboxCode);
  // A lunchbox with no unlock date counts as ready now.
  _unlockDate = save::LunchboxIn(slot).unlockDate.value_or(Clock::Now());
  GetNode()->SetName(fmt::format("Lunchbox{}", slot));
  ShowPictureOrNone(Child<Image>("Icon"), [this] { return CurrencyIcon(_lunchboxCode); });
  Get<Button>()->OnClick(this, &InventoryLunchboxButton::OpenLunchboxOrShowAlert);
  SetUnlockSeconds();
}

// It reads the clock rather than counting frames, which stop while the game is suspended.
void InventoryLunchboxButton::Update() {
  // The text is redrawn only when the count of seconds has changed, not at each frame.
  if (SecondsUntil(_unlockDate) != _unlockSeconds) SetUnlockSeconds();
}

void InventoryLunchboxButton::SetUnlockSeconds() {
  _unlockSeconds = SecondsUntil(_unlockDate);
  if (_unlockSeconds <= 0) return SetUnlockedState();
  _timerText->SetText(CountdownText(_unlockSeconds));
}

void InventoryLunchboxButton::SetUnlockedState() {
  // The countdown has ended, so this component is switched off; taps arrive through the separate
  // Button.
  SetEnabled(false);
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kInventoryBundle, "ReadySlotPanel"));
  _timerText->SetText("OPEN");
  Child("Ready")->Show();
}

void InventoryLunchboxButton::OpenLunchboxOrShowAlert() {
  if (IsUnlocked()) return RequestOpening();
  // This price is only for the question; CheckEmbersToUnlock works it out again when the player
  // agrees.
  const int cost = rules::InstantOpenCost(SecondsUntil(_unlockDate));
  _fastOpeningPanel = ConfirmAlert::Ask({.message = "Do you want to open lunchbox instantly ?",
                                         .onConfirm = Bind(this, &InventoryLunchboxButton::CheckEmbersToUnlock),
                                         .cost = {{std::to_string(cost), kEmbers}},
                                         .staysOpen = true});
}

// The time may have run out while the question was up.
void InventoryLunchboxButton::CheckEmbersToUnlock() {
  const int64_t secondsLeft = SecondsUntil(_unlockDate);
  if (secondsLeft <= 0) {
    // The wait is over, so the box opens by the ordinary path and no Embers are taken.
    CloseFastOpeningPanel();
    return RequestOpening();
  }
  // Kept in a field so that the reply charges the price checked here, although the time left has
  // moved on by then.
  _embersUnlockCost = rules::InstantOpenCost(secondsLeft);
  if (save::Balance(kEmbers) < _embersUnlockCost) {
    return AlertPopupManager::ShowActiveTextAlert("Not enough Embers", _fastOpeningPanel->GetNode());
  }
  CloseFastOpeningPanel();
  NetworkManager::ServerRequest(kSpeedUpPath, {_lunchboxSlot},
                                Bind(this, &InventoryLunchboxButton::StartFastOpeningCallback));
}

void InventoryLunchboxButton::RequestOpening() {
  NetworkManager::ServerRequest(kOpenPath, {_lunchboxSlot}, Bind(this, &InventoryLunchboxButton::StartOpeningCallback));
}

void InventoryLunchboxButton::StartOpeningCallback(const Reply& reply) {
  ShowLunchboxOpening(ParseRewardsJson(reply[1]));
}

void InventoryLunchboxButton::StartFastOpeningCallback(const Reply& reply) {
  // Parsed before the charge, because a bad list throws and must not cost Embers.
  const std::vector<rules::Reward> rewards = ParseRewardsJson(reply[1]);
  GameManagerScript::UpdateCurrency(kEmbers, -_embersUnlockCost);
  ShowLunchboxOpening(rewards);
}

void InventoryLunchboxButton::ShowLunchboxOpening(const std::vector<rules::Reward>& rewards) {
  GrantLoot(rewards);
  LunchboxBar::Raise(_lunchboxCode);
  // The slot is emptied before the sync, so that the rewards and the used box are saved together.
  save::EmptyLunchboxSlot(_lunchboxSlot);
  GameSaveManager::SyncFile();
  GameManagerScript::UpdatePlayerStatusBar();
  LunchboxOpeningController::Open(this, _lunchboxCode, rewards);
}

}  // namespace brisquel

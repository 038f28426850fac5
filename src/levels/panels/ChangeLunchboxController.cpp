/*
 * Sets up the offer to swap a lunchbox, and finishes the swap once it has been agreed.
 * SetLunchboxCode is the entry point: it finds the nodes, reads the scroll balance and builds one
 * button per slot. A button's confirmed change comes back first through the static ChangeLunchbox,
 * which alters the save, and then through ShowChange, which plays the swap and removes the offer.
 */
#include "levels/panels/ChangeLunchboxController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "levels/panels/ChangeLunchboxButton.h"
#include "levels/panels/ClassicGameplayWinGamePanelController.h"
#include "rules/Currencies.h"

namespace brisquel {

namespace {

constexpr const char* kScroll = rules::currency::kReplacementScroll;
constexpr Vec2 kFirstSlot{370, -211};
constexpr Vec2 kSlotStep{-185, 0};

}  // namespace

void ChangeLunchboxController::SetLunchboxCode(std::string lunchboxCode) {
  _lunchboxCode = std::move(lunchboxCode);
  _changeLunchboxesPanel = Child("SwapPanel");
  _lunchboxesPanel = Child("Slots");
  _lunchboxesContainer = Child("Container");
  SetPanel();
}

void ChangeLunchboxController::SetPanel() {
  // The balance must be read first, because it decides below whether the slots are built.
  LoadScrolls();
  Child<Button>("Swap")->OnClick(this, &ChangeLunchboxController::ShowChangeLunchboxPanel);
  ShowPictureOrNone(Child<Image>("NewLunchbox"), [this] { return CurrencyIcon(_lunchboxCode); });
  Child<Button>("CloseSwap")->OnClick(this, &ChangeLunchboxController::ClosePanel);
  // Without a scroll the panel can't be opened, so its buttons aren't built either.
  if (_playerScrolls > 0) LoadAdventureLunchboxes();
}

void ChangeLunchboxController::LoadScrolls() {
  _playerScrolls = save::Balance(kScroll);
  Child<Text>("Scrolls/Label")->SetText(std::to_string(_playerScrolls));
}

// The swap is offered only when every slot is full.
void ChangeLunchboxController::LoadAdventureLunchboxes() {
  const int slots = save::LunchboxSlots();
  // These two nodes show for the slots that the player doesn't have: the fifth until the count
  // reaches the maximum, the fourth until it is one short of that.
  _lunchboxesPanel->Child("FourthSlot")->SetShown(slots < save::kMaxLunchboxSlots - 1);
  _lunchboxesPanel->Child("FifthSlot")->SetShown(slots < save::kMaxLunchboxSlots);
  // Slots count from 1 and run leftwards: slot 1 stands at x 370, slot 2 at 185, slot 3 at 0.
  // PlaySwap finds a button again as child slot - 1, so they have to be created in this order.
  for (int slot = 1; slot <= slots; ++slot) {
    const Vec2 position = kFirstSlot + kSlotStep * static_cast<float>(slot - 1);
    const auto button =
        AssetBundlesManager::Instantiate(kWinPanelBundle, "LunchboxButton", _lunchboxesContainer, position);
    button->SetName(fmt::format("LunchboxButton{}", slot));
    button->Add<ChangeLunchboxButton>()->SetLunchbox(this, slot);
  }
}

void ChangeLunchboxController::ShowChangeLunchboxPanel() {
  if (_playerScrolls > 0) return _changeLunchboxesPanel->Show();
  AlertPopupManager::ShowActiveTextAlert("Not enough " + GeneralInfo::GetCurrencyName(kScroll), GetNode());
}

// Static, so that it needs no live panel. The sync comes last, when both the scroll and the slot
// have changed.
void ChangeLunchboxController::ChangeLunchbox(int slot, const std::string& lunchboxCode) {
  GameManagerScript::UpdateCurrency(kScroll, -1);
  save::PutLunchbox(slot, lunchboxCode);
  GameSaveManager::SyncFile();
}

void ChangeLunchboxController::ShowChange(int slot) {
  LoadScrolls();
  // Slots and close button are locked before the animation, so that no tap can start a second swap
  // or close the panel halfway.
  for (const Handle<Node>& button : _lunchboxesContainer->Children()) button->Get<Button>()->SetInteractable(false);
  Child<Button>("CloseSwap")->SetInteractable(false);
  StartRoutine(PlaySwap(slot));
}

Routine ChangeLunchboxController::PlaySwap(int slot) {
  co_await _lunchboxesContainer->ChildAt<ChangeLunchboxButton>(slot - 1)->PlaySwap(_lunchboxCode);
  ClosePanel();
  // With the offer about to go, the found lunchbox's card moves to x 0 and keeps its height. The
  // offer hides itself only after the swap has been seen.
  Centre(GetNode()->Parent()->Child("Lunchbox"));
  Hide();
}

}  // namespace brisquel

#include "levels/panels/ChangeLunchboxController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Bind.h"
#include "engine/ui/Button.h"
#include "levels/panels/ClassicGameplayWinGamePanelController.h"
#include "rules/Currencies.h"

namespace brisquel {

namespace {

constexpr char kReplacePath[] = "/api/adventure/replaceLunchbox.php?pValue=";
constexpr const char* kScroll = rules::currency::kReplacementScroll;
constexpr Vec2 kFirstSlot{370, -211};
constexpr Vec2 kSlotStep{-185, 0};
constexpr float kVanishSeconds = 0.33f;
constexpr float kEffectSeconds = 1.1f;
constexpr float kAppearSeconds = 1;

void DrawSlot(const Handle<Node>& button, const save::Lunchbox& lunchbox) {
  const char* frame = lunchbox.IsReady() ? "LunchboxUnlockedPanel" : "LunchboxLockedPanel";
  button->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kWinPanelBundle, frame));
  button->Child<Image>("Lunchbox")->SetSprite(CurrencyIcon(lunchbox.code));
  button->Child("Ready")->SetShown(lunchbox.IsReady());
}

}  // namespace

void ChangeLunchboxController::SetLunchboxCode(std::string lunchboxCode) {
  _lunchboxCode = std::move(lunchboxCode);
  Child<Image>("NewLunchbox")->SetSprite(CurrencyIcon(_lunchboxCode));
  Child<Button>("Swap")->OnClick(this, &ChangeLunchboxController::ShowChangeLunchboxPanel);
  Child<Button>("CloseSwap")->OnClick(this, [this] { Child("SwapPanel")->Hide(); });
  ShowScrolls();
  LoadAdventureLunchboxes();
}

void ChangeLunchboxController::ShowScrolls() const {
  Child<Text>("Scrolls/Label")->SetText(std::to_string(save::Balance(kScroll)));
}

// The swap is offered only when every slot is full.
void ChangeLunchboxController::LoadAdventureLunchboxes() {
  const int slots = save::LunchboxSlots();
  Child("FourthSlot")->SetShown(slots < save::kMaxLunchboxSlots - 1);
  Child("FifthSlot")->SetShown(slots < save::kMaxLunchboxSlots);
  for (int slot = 1; slot <= slots; ++slot) {
    const Vec2 position = kFirstSlot + kSlotStep * static_cast<float>(slot - 1);
    const auto button =
        AssetBundlesManager::Instantiate(kWinPanelBundle, "LunchboxButton", Child("Container"), position);
    button->SetName(fmt::format("LunchboxButton{}", slot));
    button->Get<Button>()->OnClick(this, &ChangeLunchboxController::ShowChangeAlert, slot);
    DrawSlot(button, save::LunchboxIn(slot));
  }
}

void ChangeLunchboxController::ShowChangeLunchboxPanel() {
  if (save::Balance(kScroll) > 0) return Child("SwapPanel")->Show();
  AlertPopupManager::ShowActiveTextAlert("Not enough " + GeneralInfo::GetCurrencyName(kScroll), GetNode());
}

void ChangeLunchboxController::ShowChangeAlert(int slot) {
  _changeAlert = ConfirmAlert::Ask({.message = "Are you sure to replace selected lunchbox ?",
                                    .onConfirm = Bind(this, &ChangeLunchboxController::ConfirmChange, slot),
                                    .parent = GetNode(),
                                    .staysOpen = true});
}

void ChangeLunchboxController::ConfirmChange(int slot) {
  NetworkManager::ServerRequest(kReplacePath, {slot}, Bind(this, &ChangeLunchboxController::ChangeLunchbox, slot));
}

void ChangeLunchboxController::ChangeLunchbox(int slot) {
  GameManagerScript::UpdateCurrency(kScroll, -1);
  save::PutLunchbox(slot, _lunchboxCode);
  GameSaveManager::SyncFile();

  _changeAlert->Close();
  ShowScrolls();
  for (const Handle<Node>& button : Child("Container")->Children()) button->Get<Button>()->SetInteractable(false);
  Child<Button>("CloseSwap")->SetInteractable(false);
  StartRoutine(PlaySwap(Child("Container")->ChildAt(slot - 1)));
}

Routine ChangeLunchboxController::PlaySwap(Handle<Node> button) {
  const auto animator = button->Child<Animator>("Lunchbox");
  animator->SetEnabled(true);
  co_await Seconds(kVanishSeconds);
  button->Child("SwapEffect")->Show();
  co_await Seconds(kEffectSeconds);
  DrawSlot(button, {.code = _lunchboxCode});
  animator->Play("LunchboxFadeInAnim");
  co_await Seconds(kAppearSeconds);
  Centre(GetNode()->Parent()->Child("Lunchbox"));
  Hide();
}

}  // namespace brisquel

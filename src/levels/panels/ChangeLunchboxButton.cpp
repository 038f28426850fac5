/*
 * Draws one lunchbox slot and carries a replacement from tap to server reply. A tap opens an
 * alert, its confirmation sends the request, and the reply saves the change, closes the alert and
 * hands over to the controller. The controller then comes back through PlaySwap to animate this
 * same button.
 */
#include "levels/panels/ChangeLunchboxButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/RewardArt.h"
#include "engine/animation/Animator.h"
#include "levels/panels/ChangeLunchboxController.h"
#include "levels/panels/ClassicGameplayWinGamePanelController.h"

namespace brisquel {

namespace {

constexpr char kReplacePath[] = "/api/adventure/replaceLunchbox.php?pValue=";
constexpr float kVanishSeconds = 0.33f;
constexpr float kEffectSeconds = 1.1f;
constexpr float kAppearSeconds = 1;

}  // namespace

void ChangeLunchboxButton::SetLunchbox(Handle<ChangeLunchboxController> controller, int slot) {
  _controller = std::move(controller);
  _lunchboxSlot = slot;
  Draw(save::LunchboxIn(slot));
  // The tap is bound after the controller and the slot are stored, since the alert and the request
  // read both.
  Get<Button>()->OnClick(this, &ChangeLunchboxButton::ShowChangeAlert);
}

void ChangeLunchboxButton::Draw(const save::Lunchbox& lunchbox) const {
  const char* frame = lunchbox.IsReady() ? "LunchboxUnlockedPanel" : "LunchboxLockedPanel";
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kWinPanelBundle, frame));
  ShowPictureOrNone(Child<Image>("Lunchbox"), [&lunchbox] { return CurrencyIcon(lunchbox.code); });
  Child("Ready")->SetShown(lunchbox.IsReady());
}

void ChangeLunchboxButton::ShowChangeAlert() {
  // The alert stays open after the confirmation, so _changeAlert is kept for the server's reply to
  // close it.
  _changeAlert = ConfirmAlert::Ask({.message = "Are you sure to replace selected lunchbox ?",
                                    .onConfirm = Bind(this, &ChangeLunchboxButton::ConfirmChange),
                                    .parent = _controller->GetNode(),
                                    .staysOpen = true});
}

void ChangeLunchboxButton::ConfirmChange() {
  // The new lunchbox's code is bound into the callback here, so the reply doesn't have to ask the
  // controller for it before saving.
  NetworkManager::ServerRequest(kReplacePath, {_lunchboxSlot},
                                Bind(this, &ChangeLunchboxButton::ConfirmChangeCallback, _controller->LunchboxCode()));
}

// The change is kept before anything is drawn, so that a reply whose screen has gone keeps it.
void ChangeLunchboxButton::ConfirmChangeCallback(const std::string& lunchboxCode) {
  ChangeLunchboxController::ChangeLunchbox(_lunchboxSlot, lunchboxCode);
  _changeAlert->Close();
  _controller->ShowChange(_lunchboxSlot);
}

// The code is taken by value because the routine uses it after two waits, when a reference might
// no longer be valid. The caller resumes after about 2.43 s in all.
Routine ChangeLunchboxButton::PlaySwap(std::string lunchboxCode) {
  const auto animator = Child<Animator>("Lunchbox");
  animator->SetEnabled(true);
  co_await Seconds(kVanishSeconds);
  Child("SwapEffect")->Show();
  co_await Seconds(kEffectSeconds);
  // The picture changes only now, once the old lunchbox has vanished and the effect has played.
  // Only the code is given, so the frame and the ready mark follow from the other fields'
  // defaults.
  Draw({.code = lunchboxCode});
  animator->Play("LunchboxFadeInAnim");
  co_await Seconds(kAppearSeconds);
}

}  // namespace brisquel

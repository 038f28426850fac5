/*
 * Turns a tap on a power's button into a request for that power's pop. The request disarms the
 * button at once, and the cooldown timer arms it again when it runs out. Meanwhile collider
 * contacts keep `_popsOver` up to date, and `_onPoppizOverlay`, derived from it, makes the button
 * refuse taps and look disabled.
 */
#include "playfield/powers/GameplayPowerButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/powers/PowerArt.h"
#include "data/GeneralInfo.h"
#include "data/save/Powers.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "playfield/PlayfieldController.h"
#include "playfield/powers/GameplayPowersManager.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "gameplay_ui_hud";
constexpr Color kDisabledTint = Color::Grey(0.54f);
// Between the centres, in world units.
constexpr float kOverlayDistance = 1.2f;
constexpr float kOverlayLingerSeconds = 0.1f;

}  // namespace

void GameplayPowerButton::SetPowerButton(int powerSlot, const std::string& powerCode) {
  const save::Power power = save::LoadPower(powerCode);
  _powerSlot = powerSlot;
  _powerCode = powerCode;
  _powerRarity = GeneralInfo::GetPowerRarity(powerCode);
  _powerClass = power.powerClass;
  // Fetched before ShowPower, which ends by tinting the image according to the button's state.
  SetReferences();
  ShowPower();
  Screen::Warm(PowerPicture(powerCode, _powerClass));

  const GeneralInfo::PowerStats stats = GeneralInfo::GetPowerStats(powerCode, power.stars);
  _timerCD->SetPowerStats(powerSlot, stats.duration, stats.cooldown);

  _powerButton->OnClick(this, &GameplayPowerButton::RequestPopPower);
  _buttonCollider->Entered().Add(this, &GameplayPowerButton::TestOverlay);
  _buttonCollider->Stayed().Add(this, &GameplayPowerButton::TestOverlay);
  _buttonCollider->Exited().Add(this, &GameplayPowerButton::EndContact);
}

void GameplayPowerButton::SetReferences() {
  _powerButton = Get<Button>();
  _powerImage = Child<Image>("PowerImage");
  _buttonCollider = Get<Collider>();
  _timerCD = Child<PowerCooldownTimer>("Timer");
}

void GameplayPowerButton::ShowPower() {
  const std::string element = GeneralInfo::GetPowerElement(_powerCode);
  const auto show = [this](std::string_view image, const std::string& sprite) {
    Child<Image>(image)->SetSprite(AssetBundlesManager::GetSprite(kBundle, sprite));
  };
  Child<Image>("Element")->SetSprite(PowerElementIcon(_powerCode));
  show("ElementCircle", element + "Circle");
  show("PowerImage", fmt::format("Icon{}_C{}", _powerCode, _powerClass));
  show("CooldownBar", "PowerDuration" + _powerRarity);
  RefreshTint();

  if (!GameplayPowersManager::Instance().IsElementAdvantaged(element)) return;
  const Handle<Animator> advantagedEffect = Child<Animator>("AdvantagedEffect");
  advantagedEffect->Show();
  advantagedEffect->SetController(
      AssetBundlesManager::GetAsset<AnimatorController>(kBundle, "AdvantagedEffect" + element));
}

void GameplayPowerButton::SetArmed(bool armed) {
  _powerButton->SetInteractable(armed);
  _buttonCollider->SetEnabled(armed);
  // Starts afresh with each change of state. A pop that is still over the button is entered again
  // by its next contact report.
  _popsOver.clear();
  RefreshOverlay();
}

void GameplayPowerButton::RefreshTint() {
  const bool answers = _powerButton->IsInteractable() && !_onPoppizOverlay;
  _powerImage->SetColor(answers ? kWhite : kDisabledTint);
}

void GameplayPowerButton::RequestPopPower() {
  if (_onPoppizOverlay) return;
  // Disarmed before the request goes out, so a second tap can't ask for the same power again.
  DisableButton();
  PlayfieldController::Current().RequestPopPower(_powerCode, _powerRarity, _powerClass, _powerSlot);
}

void GameplayPowerButton::TestOverlay(const Handle<Collider>& other) {
  // Taken out and put back, so repeated contact reports leave a collider in the list once at most.
  // Touching is not enough: a pop whose centre is 1.3 away doesn't count, one at 1.2 does. The
  // overlay is refreshed only when the answer changes.
  const bool wasOver = std::erase(_popsOver, other) > 0;
  const bool isOver = Length(other->GetNode()->WorldPosition() - GetNode()->WorldPosition()) <= kOverlayDistance;
  if (isOver) _popsOver.push_back(other);
  if (isOver != wasOver) RefreshOverlay();
}

// Also when the pop is destroyed or parked.
void GameplayPowerButton::EndContact(const Handle<Collider>& other) {
  // A pop that touched the button without counting as over it needs no delay. For one that did,
  // the flag stays up until the routine has waited.
  if (std::erase(_popsOver, other) > 0) StartRoutine(ClearOverlayLater());
}

Routine GameplayPowerButton::ClearOverlayLater() {
  co_await RealSeconds(kOverlayLingerSeconds);
  // Judges by the list as it is after the wait, so another pop that arrived in the meantime keeps
  // the button refusing.
  RefreshOverlay();
}

void GameplayPowerButton::RefreshOverlay() {
  _onPoppizOverlay = !_popsOver.empty();
  RefreshTint();
}

}  // namespace brisquel

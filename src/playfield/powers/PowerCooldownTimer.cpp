/*
 * Counts a power's duration and cooldown down together in real time, and arms the button above it
 * at the end. Showing it starts a run; at zero it reloads and hides itself.
 */
#include "playfield/powers/PowerCooldownTimer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Time.h"
#include "playfield/PlayfieldController.h"
#include "playfield/powers/GameplayPowerButton.h"

namespace brisquel {

// The ready popup begins this long before the button is armed.
constexpr float kReadyPopupLead = 0.35f;

void PowerCooldownTimer::SetPowerStats(int powerSlot, float duration, float cooldown) {
  _durationPanel = Child("DurationPanel");
  _durationText = Child<Text>("DurationText");
  _powerCooldownBar = Child<Image>("CooldownBar");
  _powerSlot = powerSlot;
  _powerDuration = duration;
  _powerCooldown = cooldown;
  Reload();
}

void PowerCooldownTimer::Update() {
  _cooldownTimer -= Time::RealDelta();
  _durationTimer = std::max(_durationTimer - Time::RealDelta(), 0.0f);
  // The exchange lets the popup through once per run. It is tested before the end of the cooldown,
  // so one long frame that crosses both still shows it.
  if (_cooldownTimer <= kReadyPopupLead && !std::exchange(_powerReady, true)) {
    PlayfieldController::Current().ShowGameplayPopup(fmt::format("PowerReadyPopup{}", _powerSlot));
  }
  if (_cooldownTimer > 0) return Draw();

  // Reloaded before hiding, so the next showing starts with full times.
  Reload();
  GetNode()->FindAbove<GameplayPowerButton>()->ActivateButton();
  Hide();
}

void PowerCooldownTimer::Reload() {
  _durationTimer = _powerDuration;
  _cooldownTimer = _powerCooldown;
  _powerReady = false;
  Draw();
}

// The bar fills as time passes: with 4 of 10 seconds left it stands at 0.6.
void PowerCooldownTimer::Draw() const {
  _durationPanel->SetShown(_durationTimer > 0);
  _durationText->SetText(fmt::format("{:.1f}", _durationTimer));
  // A power without a cooldown is always ready.
  _powerCooldownBar->SetFillAmount(_powerCooldown > 0 ? 1 - _cooldownTimer / _powerCooldown : 1);
}

}  // namespace brisquel

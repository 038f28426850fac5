/*
 * Runs two timers in each update while the manager is active: one rolls for a new event, the other
 * empties the queue of launches. StartEvent links them by filling the queue that UpdateLaunches
 * works off. Subclasses decide through RollEvent which event comes, if any.
 */
#include "levels/triggers/TriggersManagerBase.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {

constexpr float kFirstLaunchDelay = 0.5f;

void TriggersManagerBase::Update() {
  if (!_managerActive) return;
  UpdateRoll();
  UpdateLaunches();
}

void TriggersManagerBase::UpdateRoll() {
  _triggerTimer += Time::Delta();
  if (_triggerTimer <= _triggerTimeout) return;
  // Reset before the draw, so a roll that fails or yields no event also waits the full interval.
  _triggerTimer = 0;
  if (!IsTriggered()) return;
  if (const std::optional<TriggerEvent> event = RollEvent()) StartEvent(*event);
}

bool TriggersManagerBase::IsTriggered() const {
  return Random::Int(1, 100) < _triggerRate;
}

void TriggersManagerBase::ShowEventPopup(int eventDifficulty) {
  PlayfieldController::Current().ShowGameplayPopup(fmt::format("WavePopup{}", eventDifficulty));
}

void TriggersManagerBase::StartEvent(const TriggerEvent& event) {
  _triggerPopsToShoot.assign(event.launches.begin(), event.launches.end());
  _triggerPopsTimeout = kFirstLaunchDelay;
  ShowEventPopup(event.eventDifficulty);

  // Only a counted pop can end trigger mode.
  if (event.countedPops == 0) return;
  PlayfieldController& controller = PlayfieldController::Current();
  controller.SetTriggerMode(true);
  controller.AddToActivePops(event.countedPops);
  controller.AddTriggerPops(event.countedPops);
  controller.SetPerfectDodge();
}

void TriggersManagerBase::UpdateLaunches() {
  if (_triggerPopsToShoot.empty()) return;
  _triggerPopsTimer += Time::Delta();
  if (_triggerPopsTimer <= _triggerPopsTimeout) return;
  // Copied, because pop_front destroys the element and the code and delay are still needed.
  const TriggerEvent::Launch launch = _triggerPopsToShoot.front();
  _triggerPopsToShoot.pop_front();
  _triggerPopsTimer = 0;
  // The delay of a launch holds back the one after it. With a delay of 0 the next pop follows in
  // the next update, so at most one leaves per frame.
  _triggerPopsTimeout = launch.delay;
  _shooter->ShootTriggerPops(launch.popCode);
}

int TriggersManagerBase::CountedPopsToLaunch() const {
  return static_cast<int>(std::ranges::count_if(_triggerPopsToShoot, [](const TriggerEvent::Launch& launch) {
    return launch.popCode != pop_code::kThorn && launch.popCode != pop_code::kThornTrap;
  }));
}

}  // namespace brisquel

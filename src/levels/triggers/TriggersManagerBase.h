#pragma once

#include <deque>

#include "levels/triggers/TriggerEvents.h"
#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Rolls for a trigger event at intervals, and launches its pops one by one. While it is not active both stand still.
class TriggersManagerBase : public Component {
 public:
  void InitManager(Handle<PopcornShooterBase> shooter) { _shooter = std::move(shooter); }
  void SetManagerActive(bool active) { _managerActive = active; }
  // An event starts when a draw from 1 to 100 is below the rate.
  void SetTriggerRate(int rate) { _triggerRate = rate; }
  void SetTriggerTimeout(float seconds) { _triggerTimeout = seconds; }

  // Announces the event, and has the controller count its pops.
  void StartEvent(const TriggerEvent& event);
  int CountedPopsToLaunch() const;

 protected:
  virtual std::optional<TriggerEvent> RollEvent() const = 0;

 private:
  void Update() final;
  void UpdateRoll();
  bool IsTriggered() const;
  static void ShowEventPopup(int eventDifficulty);
  void UpdateLaunches();

  Handle<PopcornShooterBase> _shooter;
  bool _managerActive = false;
  int _triggerRate = 0;
  float _triggerTimer = 0;
  float _triggerTimeout = 0;
  std::deque<TriggerEvent::Launch> _triggerPopsToShoot;
  float _triggerPopsTimer = 0;
  float _triggerPopsTimeout = 0;
};

}  // namespace brisquel

#pragma once

#include "core/link/Reply.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace brisquel {

// The energy meter: six points, and the countdown to the next. The map changes energy only through it.
class EnergyController final : public Component {
 public:
  int GetEnergy() const { return _energy; }
  // Spending passes a negative amount. Syncs the save.
  void AddEnergy(int amount) {
    StoreEnergy(amount);
    ShowAddedEnergy(amount);
  }
  // The two halves of AddEnergy, for a reply, which keeps what it changes before it shows any of it.
  static void StoreEnergy(int amount);
  void ShowAddedEnergy(int amount);
  // Takes the saved energy, with what the time since has earned.
  void LoadEnergy();
  // Takes the server's energy, then calls back. The reply belongs to the callback's screen, a panel's say, when it is
  // given, else to the meter's.
  void CheckPlayerEnergy(EndCallback callback = {});
  // The energy that the server last reported, before the meter added what the time since has earned.
  int ReportedEnergy() const { return _reportedEnergy; }
  void ShowEnergyTankPanel();

 private:
  void Awake() override;
  void Start() override { CheckServerEnergy(); }
  void Update() override;

  void CheckServerEnergy();
  void UpdateEnergyCallback(const EndCallback& callback);
  void SetEnergyPowers() const;
  void SetTimerText() const;

  Handle<Text> _energyTimerText;
  Handle<Node> _energyPowerImages;
  Handle<Node> _energyRestorePanel;
  int _energy = 0;
  int _reportedEnergy = 0;
  int _timeRemainingForNextRefillInSeconds = 0;
  float _oneSecondTimer = 0;
};

}  // namespace brisquel

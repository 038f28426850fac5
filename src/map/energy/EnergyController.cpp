/*
 * Keeps the energy meter in step with the saved energy and counts down to the next point. On start
 * it either asks the server or works from the save, and both ways end in LoadEnergy, which settles
 * the time that has passed. While the timer is shown, Update ticks once a second and adds a point
 * when the countdown runs out. Changes go to the save first and are then read back for display.
 */
#include "map/energy/EnergyController.h"

#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Energy.h"
#include "engine/base/Shared.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "levels/adventure/LevelStart.h"
#include "map/MapScreen.h"
#include "map/energy/EnergyTankController.h"

namespace brisquel {
namespace {

constexpr int kCooldownTime = rules::kEnergyCooldownSeconds;
constexpr int kSecondsPerMinute = 60;

struct EnergySync {
  // The first meter of a run asks the server; later ones work the refill out alone.
  bool _checkServerEnergy = true;
};

int64_t Now() {
  return ToUnixSeconds(Clock::Now());
}

}  // namespace

void EnergyController::Awake() {
  _energyTimerText = Child<Text>("EnergyTimer");
  _energyPowerImages = Child("EnergyPoints");
  Child<Button>("RestoreEnergyButton")->OnClick(this, &EnergyController::ShowEnergyTankPanel);
}

void EnergyController::CheckServerEnergy() {
  // The exchange clears the shared flag as it reads it, so the next meter does not ask again
  // unless Update sets the flag.
  if (std::exchange(Shared<EnergySync>()._checkServerEnergy, false)) return CheckPlayerEnergy();
  LoadEnergy();
}

void EnergyController::CheckPlayerEnergy(EndCallback callback) {
  auto update = Bind(this, &EnergyController::UpdateEnergyCallback, callback);
  if (!callback.View().IsSet()) return LevelStart::SyncEnergy(std::move(update));
  LevelStart::SyncEnergy(EndCallback(callback, std::move(update)));
}

void EnergyController::UpdateEnergyCallback(const EndCallback& callback) {
  // Must be read before LoadEnergy, which may add earned points and save the result over the
  // server's value.
  _reportedEnergy = save::LoadEnergy().value;
  LoadEnergy();
  if (callback) callback();
}

void EnergyController::LoadEnergy() {
  rules::Energy energy = save::LoadEnergy();
  // A full meter earns nothing, so neither the save nor the countdown is touched.
  if (energy.value < rules::kMaxEnergy) {
    energy = rules::SettleEnergy(energy, Now());
    save::SaveEnergy(energy);
    GameSaveManager::SyncFile();
    // A clock behind the saved stamp would give a negative time and a countdown longer than one
    // cooldown. With the stamp 20 seconds ahead, used is 0 and the full cooldown remains.
    const int64_t used = std::max<int64_t>(Now() - energy.lastRefresh, 0);
    _timeRemainingForNextRefillInSeconds = kCooldownTime - static_cast<int>(used);
  }
  _energy = energy.value;
  SetEnergyPowers();
}

void EnergyController::StoreEnergy(int amount) {
  save::SaveEnergy(rules::AddEnergy(save::LoadEnergy(), amount, Now()));
  GameSaveManager::SyncFile();
}

void EnergyController::ShowAddedEnergy(int amount) {
  // Compares the old _energy, so it has to come before the reload. Spending from a full meter
  // starts a new countdown; spending from a partly filled one leaves the running countdown alone.
  if (amount < 0 && _energy == rules::kMaxEnergy) _timeRemainingForNextRefillInSeconds = kCooldownTime;
  _energy = save::LoadEnergy().value;
  SetEnergyPowers();
}

void EnergyController::Update() {
  // The timer is hidden while the meter is full, which also stops the countdown.
  if (!_energyTimerText->GetNode()->IsShown()) return;
  _oneSecondTimer += Time::Delta();
  if (_oneSecondTimer < 1) return;

  // Subtracting instead of resetting keeps the fraction: 1.02 leaves 0.02 for the next second, so
  // the countdown does not drift.
  _oneSecondTimer -= 1;
  if (--_timeRemainingForNextRefillInSeconds < 0) {
    _timeRemainingForNextRefillInSeconds = kCooldownTime;
    // The saved stamp stays behind, so the next meter must not count from it.
    Shared<EnergySync>()._checkServerEnergy = true;
    AddEnergy(1);
  }
  SetTimerText();
}

void EnergyController::SetEnergyPowers() const {
  const bool full = _energy >= rules::kMaxEnergy;
  ShowFirstChildren(_energyPowerImages, _energy);
  Child("EnergyFull")->SetShown(full);
  _energyTimerText->SetShown(!full);
  SetTimerText();
}

void EnergyController::SetTimerText() const {
  // 125 seconds splits into 2 and 5, shown as "02:05".
  const auto [minutes, seconds] = std::div(_timeRemainingForNextRefillInSeconds, kSecondsPerMinute);
  _energyTimerText->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

void EnergyController::ShowEnergyTankPanel() {
  if (_energyRestorePanel) return _energyRestorePanel->Show();
  _energyRestorePanel = AssetBundlesManager::Instantiate(kLevelsBundle, "EnergyRestorePanel", MainCanvas());
  // The panel calls back into this meter, so it needs the handle before any of its choices is
  // tapped.
  _energyRestorePanel->Get<EnergyTankController>()->SetEnergyController(this);
}

}  // namespace brisquel

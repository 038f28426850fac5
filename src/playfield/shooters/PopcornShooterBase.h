#pragma once

#include <string>
#include <string_view>

#include "playfield/PopcornLevelLoader.h"
#include "playfield/shooters/Throws.h"
#include "rules/GameplayLevelsManager.h"
#include "rules/ResultBounds.h"

namespace brisquel {

// Puts pops into play, whenever its controller says so. It throws as on a classic level; the shooter of each level
// type replaces only what differs.
class PopcornShooterBase : public Component {
 public:
  static constexpr char kNodeName[] = "GameplayPopsShooter";
  static constexpr int kIntimidationPops = rules::result_bounds::kIntimidationPops;

  // On a new node of that name. The level effect must be there before InitShooter.
  static Handle<PopcornShooterBase> Create(std::string_view levelType);

  // The pace is that of the game manager's selection.
  void InitShooter(PopsList popcorn);

  // Each frame of play, in this order.
  virtual void ShootPop();
  virtual void ShootMalus();
  void ShootIntimidationPop();

  void ShootPowers(std::string_view popPowerRequest, int powerFrameIndex);
  // Only the level types with trigger events launch their pops.
  virtual void ShootTriggerPops(std::string_view) {}

  // Announces the pops and has the controller count them. They join those that an earlier one has yet to launch.
  void StartIntimidation(int pops = kIntimidationPops);
  void ResetIntimidation();

  // For a loss that may be continued: the list's pops go back to wait, and all others are removed.
  void DisableAllActivePops();
  // For any other end of play.
  void DestroyAllActivePops();
  // For a continue: the pops that are left will be launched in their old order. Gives their number.
  int ReorderPopsList();

 protected:
  virtual rules::LevelParameters GetLevelParameters(const rules::LevelSelection& selection) const;
  virtual void SetLevelParameters(const rules::LevelParameters& parameters);
  // Launches the list's next pop.
  virtual void LaunchNext();
  // Changes `_shootingTimeout` after a launch.
  virtual void AdjustShootTime() {}
  virtual float DrawJitter() const;
  virtual void LaunchPower(PopcornBase& pop);
  virtual void LaunchThorn(PopcornBase& pop);
  virtual void LaunchIntimidationPop(PopcornBase& pop, throws::Side side);
  // A trigger event's pop, from below a side, as on a classic level.
  static void LaunchEventPop(std::string_view popCode);

  // Advances the launch timer, and starts it again when a launch is due.
  bool IsLaunchDue();
  void DrawNextTimeout() { _randomShootingTimeout = _shootingTimeout + DrawJitter(); }
  void SpeedUp();
  // A continue does not repeat it.
  void SpeedUpOnceAtHalf();
  bool IsAtHalf() const { return _popcornShot == ListLength() / 2; }
  Handle<PopcornBase> TakeNext() { return _popcorn.at(_popcornShot++); }
  int ListLength() const { return static_cast<int>(_popcorn.size()); }
  // Powers and thorns change sides with every pop launched.
  throws::Side AlternatingSide() const;

  PopsList _popcorn;
  int _popcornShot = 0;
  float _shootingTimeout = 0;
  float _malusSpawnPercIncrement = 0;

 private:
  float _shootingTimer = 0;
  float _randomShootingTimeout = 0;
  bool _adjustShootTime = true;
  float _malusTimer = 0;
  float _malusTimeout = 0;
  float _malusSpawnPerc = 0;
  float _intimidationTimer = 0;
  int _intimidationPopsToShoot = 0;
};

}  // namespace brisquel

#pragma once

#include <map>

#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// Has no list: it rolls every pop as it launches it, and grows harder with each wave.
class PopcornShooterEndlessMode final : public PopcornShooterBase {
 public:
  static constexpr char kNodeName[] = "EndlessGameplayPopsShooter";
  // The player's choice of pops, as two flags. The first holds when both are set.
  static constexpr char kClassicOnlyKey[] = "endless.customization.classic";
  static constexpr char kShowcaseOnlyKey[] = "endless.customization.showcase";

  // The showcase pops that the player has found in these worlds join the classic ones.
  void InitEndlessShooter(const std::vector<int>& worldsSelected);
  void IncrementWave();
  void StartEndlessIntimidation() { StartIntimidation(_intimidationPopsCount); }

  void ShootPop() override;
  void ShootMalus() override;
  void ShootTriggerPops(std::string_view popCode) override;

 private:
  struct ShowcasePop {
    int world;
    std::string code;
  };

  rules::LevelParameters GetLevelParameters(const rules::LevelSelection&) const override;
  void GetUnlockedPops(int world);
  Routine WarmShowcasePops() const;
  Handle<PopcornBase> RollPopToShoot() const;
  void RollBalloon();

  // Waves completed.
  int _currentWave = 0;
  // By rarity; none is empty.
  std::map<int, std::vector<ShowcasePop>> _availableShowcasePopsList;
  bool _classicPopsOnly = false;
  bool _showcasePopsOnly = false;
  // After every `_balloonsStep` launches, a balloon comes when a draw from 1 to 100 is below the rate.
  int _balloonsRate = 0;
  int _balloonsStep = 0;
  int _balloonsBuffer = 0;
  float _malusTrapTimer = 0;
  // No traps come while it is 0.
  float _malusTrapTimeout = 0;
  int _intimidationPopsCount = 0;
};

}  // namespace brisquel

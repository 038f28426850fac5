/*
 * Runs a game without a list: a roll picks each pop from the classic ones and the showcase pops
 * loaded at the start. InitEndlessShooter reuses the base set-up with an empty list and the first
 * wave's figures, then gathers the showcase pops by rarity. From there IncrementWave changes the
 * pace, the balloon figures, the thorn chance and the trap timeout, which ShootPop and ShootMalus
 * read as they run.
 */
#include "playfield/shooters/PopcornShooterEndlessMode.h"

#include <algorithm>

#include "core/assets/AssetBundlesManager.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/ClassicPopcorn.h"
#include "playfield/pops/PopCodes.h"
#include "playfield/pops/ShowcasePopcorn.h"
#include "rules/ResultBounds.h"
#include "rules/ShooterPace.h"

namespace brisquel {
namespace {

constexpr rules::LevelParameters kFirstWave{.shootingTimeout = rules::shooter_pace::kEndlessFirstTimeout,
                                            .malusTimeout = 1,
                                            .malusSpawnPerc = 10,
                                            .malusSpawnPercIncrement = 0.5f};
constexpr int kFirstIntimidationPops = 5;
constexpr int kShowcasePercent = 65;
// Each of the first waves quickens the launches, and adds a pop to an intimidation.
constexpr int kQuickeningWaves = rules::shooter_pace::kEndlessQuickeningWaves;
static_assert(kFirstIntimidationPops + kQuickeningWaves <= rules::result_bounds::kMostEndlessIntimidationPops);

// What changes once that many waves are complete. A 0 keeps the value.
struct WaveStep {
  int waves;
  int balloonsStep = 0;
  int balloonsRate = 0;
  float extraMalusIncrement = 0;
  float malusTrapTimeout = 0;
};

// The extra increments add up: five of 0.1 bring the starting 0.5 to 1 by wave 25, wave 50 makes
// it 2 and wave 100 makes it 4. The other values replace the earlier ones.
constexpr WaveStep kWaveSteps[] = {
    {.waves = 3, .balloonsStep = 20, .balloonsRate = 20},
    {.waves = 5, .extraMalusIncrement = 0.1f},
    {.waves = 6, .balloonsRate = 30},
    {.waves = 10, .balloonsStep = 15, .extraMalusIncrement = 0.1f},
    {.waves = 15, .extraMalusIncrement = 0.1f},
    {.waves = 20, .balloonsRate = 50, .extraMalusIncrement = 0.1f},
    {.waves = 25, .extraMalusIncrement = 0.1f},
    {.waves = 30, .balloonsStep = 10, .malusTrapTimeout = 30},
    {.waves = 50, .extraMalusIncrement = 1},
    {.waves = 60, .malusTrapTimeout = 25},
    {.waves = 100, .balloonsStep = 5, .extraMalusIncrement = 2, .malusTrapTimeout = 20},
    {.waves = 200, .malusTrapTimeout = 10},
};

}  // namespace

void PopcornShooterEndlessMode::InitEndlessShooter(const std::vector<int>& worldsSelected) {
  InitShooter({});
  _intimidationPopsCount = kFirstIntimidationPops;
  _classicPopsOnly = GameSaveManager::LoadFlag(kClassicOnlyKey);
  _showcasePopsOnly = GameSaveManager::LoadFlag(kShowcaseOnlyKey);
  for (const int world : worldsSelected) GetUnlockedPops(world);
  // The routine walks the map by reference over many frames, so it starts after the last world has
  // been added.
  StartRoutine(WarmShowcasePops());
}

rules::LevelParameters PopcornShooterEndlessMode::GetLevelParameters(const rules::LevelSelection&) const {
  return kFirstWave;
}

void PopcornShooterEndlessMode::GetUnlockedPops(int world) {
  for (const auto& [code, pop] : GameSaveManager::LoadJson(keys::kShowcasePops(world), Json::Object()).Members()) {
    // A pop without a value counts as 0 and is left out. Skipping it before the map is touched
    // keeps a rarity without pops from getting an entry, which RollPopToShoot could not pick from.
    if (pop.Find("popValue").value_or(0).Int() <= 0) continue;
    _availableShowcasePopsList[GeneralInfo::GetShowcasePopRarity(world, code)].push_back({world, code});
  }
}

// During the countdown, a picture each frame.
Routine PopcornShooterEndlessMode::WarmShowcasePops() const {
  for (const auto& [rarity, pops] : _availableShowcasePopsList) {
    for (const ShowcasePop& pop : pops) {
      co_await NextFrame();
      Screen::Warm(AssetBundlesManager::GetSprite(ShowcasePopcorn::WorldBundle(pop.world), pop.code));
    }
  }
}

void PopcornShooterEndlessMode::IncrementWave() {
  if (++_currentWave <= kQuickeningWaves) {
    // The wait already drawn stays as it is; the shorter timeout counts from the next draw.
    _shootingTimeout -= rules::shooter_pace::kEndlessQuickeningPerWave;
    ++_intimidationPopsCount;
  }
  // Only an exact match counts, so a step is applied once, when its wave is completed.
  const auto step = std::ranges::find(kWaveSteps, _currentWave, &WaveStep::waves);
  if (step == std::end(kWaveSteps)) return;
  if (step->balloonsStep > 0) _balloonsStep = step->balloonsStep;
  if (step->balloonsRate > 0) _balloonsRate = step->balloonsRate;
  if (step->malusTrapTimeout > 0) _malusTrapTimeout = step->malusTrapTimeout;
  _malusSpawnPercIncrement += step->extraMalusIncrement;
}

void PopcornShooterEndlessMode::ShootPop() {
  if (IsLaunchDue()) {
    RollPopToShoot()->Launch(throws::Classic());
    // Nothing is taken from a list, but AlternatingSide still needs the count to switch sides for
    // powers and thorns.
    ++_popcornShot;
    if (_balloonsRate > 0) ++_balloonsBuffer;
    DrawNextTimeout();
  }
  // This stands outside the launch, so a step lowered by a new wave counts at once: with 17
  // launches saved up, a change from 20 to 15 rolls on the next call. Without the rate test, the
  // initial step of 0 would roll on every call.
  if (_balloonsRate > 0 && _balloonsBuffer >= _balloonsStep) RollBalloon();
}

// Every rarity is as likely as another, however few its pops.
Handle<PopcornBase> PopcornShooterEndlessMode::RollPopToShoot() const {
  if (_classicPopsOnly || _availableShowcasePopsList.empty()) return ClassicPopcorn::Create();
  // A draw of 66 to 100 gives a classic pop, so a showcase pop comes 65 times in 100.
  if (!_showcasePopsOnly && Random::Int(1, 100) > kShowcasePercent) return ClassicPopcorn::Create();
  const auto [rarity, pops] = Random::Pick(_availableShowcasePopsList);
  const ShowcasePop pop = Random::Pick(pops);
  return ShowcasePopcorn::Create(pop.world, pop.code, rarity);
}

void PopcornShooterEndlessMode::RollBalloon() {
  // The count starts again whether or not a balloon comes. A rate of 20 wins on draws of 1 to 19.
  _balloonsBuffer = 0;
  if (Random::Int(1, 100) < _balloonsRate)
    PopcornGameplayPool::CreatePop(pop_code::kBalloon)->Launch(throws::Balloon());
}

void PopcornShooterEndlessMode::ShootMalus() {
  PopcornShooterBase::ShootMalus();
  // It runs from the start, so the first trap comes with the wave that brings them.
  _malusTrapTimer += Time::Delta();
  if (_malusTrapTimeout == 0 || _malusTrapTimer <= _malusTrapTimeout) return;
  _malusTrapTimer = 0;
  ShootTriggerPops(pop_code::kThornTrap);
}

void PopcornShooterEndlessMode::ShootTriggerPops(std::string_view popCode) {
  const throws::Force lift = throws::TriggerLift(popCode);
  PopcornGameplayPool::CreatePop(popCode)->Launch(
      throws::IsBalloon(popCode) ? throws::EventBalloon(throws::Side::Right, lift) : throws::Event(lift));
}

}  // namespace brisquel

#pragma once

#include "../levels/LevelJourney.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/ClassicPopcorn.h"
#include "playfield/pops/PopCodes.h"
#include "playfield/powers/GameplayPowersManager.h"
#include "playfield/powers/PopPowerBase.h"

namespace brisquel {

// A level in play, with ten lives and a team of powers of one class and five stars.
class PowerJourney : public LevelJourney {
 public:
  static constexpr int kLives = 10;

  explicit PowerJourney(std::array<std::string, 3> team, int powerClass = 1, rules::LevelId level = kFirstLevel)
      : LevelJourney(PlayerKind::Rich, level, [=](server::Player& player) {
          player.status.lives = kLives;
          player.team = team;
          for (auto& [code, power] : player.powers) power = {.stars = 5, .powerClass = powerClass};
        }) {
    WaitForPlay(*this);
  }

  static GameplayPowersManager& Powers() { return GameplayPowersManager::Instance(); }
  static GameplayTriggersManager& Triggers() {
    return *Scenes::Child<GameplayTriggersManager>("GameplayTriggersManager");
  }

  // The level launches nothing of its own from now on.
  void HoldFire() {
    Level().SetEnabled(false);
    Triggers().SetManagerActive(false);
  }

  // Puts a new pop of that code there, without weight or push.
  static Handle<PopcornBase> Hang(std::string_view popCode, Vec2 position) {
    const Handle<PopcornBase> pop = popCode == pop_code::kClassic ? Handle<PopcornBase>(ClassicPopcorn::Create())
                                                                  : PopcornGameplayPool::CreatePop(popCode);
    pop->Launch({.position = position, .gravityScale = 0});
    return pop;
  }

  void TapPop(const Handle<PopcornBase>& pop) {
    Step();
    TapAt(pop->GetNode()->WorldPosition() * kCanvasUnitsPerWorldUnit);
  }

  Handle<PopcornBase> Launch(int slot) {
    Tap(fmt::format("PowerButton{}", slot));
    for (const auto& pop : PopcornBase::Launched()) {
      if (pop.As<PopPowerBase>() && !pop->IsPopped()) return pop;
    }
    Fail("no power was launched");
  }

  // Launches the slot's power, and taps it in the middle of the field.
  Handle<PopcornBase> Fire(int slot) {
    const Handle<PopcornBase> power = Launch(slot);
    power->BlockPop();
    power->GetNode()->SetPosition({});
    TapPop(power);
    return power;
  }

  // What a tap on a new classic pop scores, while the streak is short.
  int PointsOfAPop() {
    const int before = Level().GetScoring().GetPointsScore();
    TapPop(Hang(pop_code::kClassic, {-4, 5}));
    return Level().GetScoring().GetPointsScore() - before;
  }

  // The plates that one tap takes off a new panzer.
  int DamageOfATap() {
    const Handle<PopcornBase> panzer = Hang(pop_code::kArmoredPanzer, {-4, 5});
    TapPop(panzer);
    const auto plates = panzer->Child("Armors")->Children();
    panzer->DestroyPop();
    return static_cast<int>(std::ranges::count_if(plates, [](const auto& plate) { return !plate->IsShown(); }));
  }

  bool DoesAThornHurt() {
    const int before = Level().Lives();
    TapPop(Hang(pop_code::kThorn, {-4, 5}));
    return Level().Lives() < before;
  }
};

}  // namespace brisquel

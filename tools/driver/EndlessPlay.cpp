/*
 * Opens the endless menu by its buttons, and plays a run up to a given wave with a fast bot whose
 * lives are topped up on the way.
 */
#include "driver/EndlessPlay.h"

#include "data/save/Profile.h"
#include "engine/scene/Scenes.h"
#include "levels/endless/EndlessGameplayManager.h"

namespace brisquel {

void OpenEndlessMenu(Pilot& pilot) {
  pilot.Tap("EndlessNavigationButton");
  pilot.Tap("EndlessButton");
  pilot.WaitFor(endless::kMenuScene);
}

void PlayToWave(Pilot& pilot, int wave, const std::function<void()>& eachMove) {
  constexpr float kMostSecondsPerWave = 60;
  WaitForPlay(pilot);
  const auto run = Scenes::Child<EndlessGameplayManager>("EndlessGameplayManager");
  const int lives = save::Lives();
  const auto hasArrived = [&] {
    // Autoplay asks this before each move, so lost lives are made up for as it plays: a run begun
    // with 3 gets 3 more once it has 2.
    if (run->Lives() < lives) run->AddLives(lives, false);
    if (eachMove) eachMove();
    return run->CurrentWave() >= wave;
  };
  Autoplay(pilot, {.reactionTime = 0.15f,
                   .tapsPerSecond = 20,
                   .powerChance = 0.2f,
                   .until = hasArrived,
                   .patience = kMostSecondsPerWave * static_cast<float>(wave)});
  // Autoplay also returns when a result panel is up, so a lost run must be told from an arrival.
  if (!run->IsPlaying()) pilot.Fail(fmt::format("the run was lost in wave {}", run->CurrentWave()));
}

}  // namespace brisquel

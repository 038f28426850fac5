#pragma once

#include <functional>

#include "driver/Pilot.h"
#include "rules/LevelId.h"

namespace brisquel {

// How well the bot plays. By default it pops everything, and touches no thorn and no power's button.
struct Bot {
  // Real seconds for which a pop must have been on the screen.
  float reactionTime = 0.25f;
  float tapsPerSecond = 8;
  // From 0 to 1: drawn once for each pop, for each thorn, and each second for each armed button.
  float missChance = 0;
  float thornChance = 0;
  float powerChance = 0;
  unsigned seed = 1;
  // Makes it stop early.
  std::function<bool()> until;
  // Real seconds after which it gives up.
  float patience = 600;
};

// The pops that a tap could burst now, with their points in canvas units, for a person who plays by hand.
std::string DescribePops();
// Starts a level as the map does, from any screen, and waits for its scene.
void StartLevel(Pilot& pilot, rules::LevelId level);
// Taps through a level's story and help pages, and waits out the countdown.
void WaitForPlay(Pilot& pilot);
// Does that, then plays through the real input path until a result panel is up.
void Autoplay(Pilot& pilot, const Bot& bot = {});

}  // namespace brisquel

#pragma once

#include "driver/Pilot.h"

namespace brisquel {

// How a new player goes through the prologue and the guided tour.
struct Newcomer {
  // Or else skips the crawl, every dialogue and the reveal.
  bool reads = false;
  std::string name = "Tester";
  // Makes it stop early. It is asked every frame.
  std::function<bool()> until;
};

bool IsInTutorial(const Pilot& pilot);
// Plays on to the end of the tour. Wherever the hint is up, it taps exactly at the fingertip.
void PlayTutorial(Pilot& pilot, const Newcomer& newcomer = {});

}  // namespace brisquel

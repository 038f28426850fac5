#pragma once

#include "driver/Autoplay.h"

namespace brisquel {

// From the home screen, by taps.
void OpenEndlessMenu(Pilot& pilot);
// A quick bot plays the run until that wave begins, and is given back every life that it loses. `eachMove` may watch.
void PlayToWave(Pilot& pilot, int wave, const std::function<void()>& eachMove = {});

}  // namespace brisquel

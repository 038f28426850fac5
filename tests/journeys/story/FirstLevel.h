#pragma once

#include <gtest/gtest.h>

#include "data/save/Adventure.h"
#include "driver/Autoplay.h"
#include "driver/Journey.h"

namespace brisquel {

// What the tour's last dialogue asks for: from home, over the map, through the level's story and help pages.
inline void WinTheFirstLevel(Driver& game) {
  for (const char* button : {"AdventureButton", "World1/WorldButton", "Act1", "PlayButton"}) game.Tap(button);
  game.Tap("SkipDialogueButton");
  game.WaitFor("TutorialPanel");
  Autoplay(game);
  game.WaitUntil([] { return save::FindScore(1, 0, 2).has_value(); }, "the second level to open");
}

}  // namespace brisquel

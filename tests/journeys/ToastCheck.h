#pragma once

#include <gmock/gmock.h>

#include "driver/Pilot.h"

namespace brisquel {

// The toast now shown hides no button or field that a tap could reach, no text that reads, dimmed or not, and no
// middle of a marked picture such as a face (Pilot::ToastHides). On a page that holds no place free of all that, ask
// only for what must stay in sight: the controls and the marked titles, faces, timers and amounts.
inline void ExpectToastHidesNothing(Pilot& game, Pilot::Hidden asked = Pilot::Hidden::Anything) {
  const float kPastItsSpring = 0.3f;
  game.Run(kPastItsSpring);
  game.Find("TextAlert/Toast/Note/Band");
  EXPECT_THAT(game.ToastHides(asked), testing::IsEmpty());
}

}  // namespace brisquel

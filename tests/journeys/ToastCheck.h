#pragma once

#include <gtest/gtest.h>

#include "driver/Pilot.h"
#include "engine/render/Placement.h"

namespace brisquel {

// A toast may hide a title for a moment, never a control: no button or field that a tap could reach lies under it.
// A tap area that holds the whole band is the backdrop that closes a popup, not a control beneath the toast.
inline void ExpectToastClearOfControls(Pilot& game) {
  const float kPastItsSpring = 0.3f;
  game.Run(kPastItsSpring);
  const Handle<Node> band = game.Find("TextAlert/Toast/Band");
  const Rect place = BoundsOf(band->Box(), band->ToWorld());
  for (const Target& target : game.Targets()) {
    const Rect box = BoundsOf(target.node->Box(), target.node->ToWorld());
    EXPECT_FALSE(HasArea(Overlap(box, place)) && !Encloses(box, place))
        << target.node->Name() << " lies under the toast";
  }
}

}  // namespace brisquel

#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "driver/Pilot.h"
#include "engine/render/Placement.h"

namespace brisquel {

// A toast hides no button or field that a tap could reach, and none of the titles and faces named. A tap area that
// holds the whole band is the backdrop that closes a popup, not a control beneath the toast.
inline void ExpectToastHidesNothing(Pilot& game, std::initializer_list<std::string_view> sights = {}) {
  const float kPastItsSpring = 0.3f;
  game.Run(kPastItsSpring);
  const Handle<Node> band = game.Find("TextAlert/Toast/Note/Band");
  const Rect place = BoundsOf(band->Box(), band->ToWorld());
  for (const Target& target : game.Targets()) {
    const Rect box = BoundsOf(target.node->Box(), target.node->ToWorld());
    EXPECT_FALSE(HasArea(Overlap(box, place)) && !Encloses(box, place))
        << target.node->Name() << " lies under the toast";
  }
  for (const std::string_view sight : sights) {
    const Handle<Node> node = game.Find(sight);
    EXPECT_FALSE(HasArea(Overlap(BoundsOf(node->Box(), node->ToWorld()), place))) << sight << " lies under the toast";
  }
}

}  // namespace brisquel

#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "driver/Pilot.h"
#include "engine/render/Placement.h"

namespace brisquel {

// A popup over a panel lies over all of it: no edge, title or button of the panel behind shows around the popup's
// pieces, where it would read as a part of the popup. Points across each box behind are each under some piece.
inline void ExpectCovered(Pilot& game, std::initializer_list<std::string_view> pieces,
                          std::initializer_list<std::string_view> behind) {
  const float kPastItsSpring = 1.0f;
  const int kPointsAcross = 9;
  const float kEdgeShare = 0.005f;
  game.Run(kPastItsSpring);
  const auto box = [&](std::string_view name) {
    const Handle<Node> node = game.Find(name);
    return BoundsOf(node->Box(), node->ToWorld());
  };
  std::vector<Rect> cover;
  for (const std::string_view piece : pieces) cover.push_back(box(piece));
  for (const std::string_view name : behind) {
    // Points on a shared edge may round either way.
    const Rect whole = box(name);
    const Vec2 kept = whole.Size() * kEdgeShare;
    const Rect under{whole.min + kept, whole.max - kept};
    int shown = 0;
    for (int i = 0; i < kPointsAcross; ++i) {
      for (int j = 0; j < kPointsAcross; ++j) {
        const Vec2 step = under.Size() / float(kPointsAcross - 1);
        const Vec2 point = under.min + Vec2{step.x * float(i), step.y * float(j)};
        shown += std::ranges::none_of(cover, [&](const Rect& piece) { return piece.Contains(point); });
      }
    }
    EXPECT_EQ(shown, 0) << name << " shows around the popup";
  }
}

// Every panel closes in one place: its close button stands at the middle of the frame's bottom edge, hanging from it
// with its top over the frame's rim by the same depth on every panel.
inline void ExpectClosesAtTheBottom(Pilot& game, std::string_view frame, std::string_view close) {
  const float kPastItsSpring = 1.0f;
  const float kCentred = 0.05f;
  const float kRimOverlap = 20;
  const float kLeeway = 2;
  game.Run(kPastItsSpring);
  const Handle<Node> panel = game.Find(frame);
  const Handle<Node> button = game.Find(close);
  const Rect edge = BoundsOf(panel->Box(), panel->ToWorld());
  const Rect place = BoundsOf(button->Box(), button->ToWorld());
  const float units = kCanvasUnitsPerWorldUnit;
  EXPECT_NEAR(place.Centre().x, edge.Centre().x, place.Size().x * kCentred) << close << " stands to a side";
  EXPECT_NEAR((place.max.y - edge.min.y) * units, kRimOverlap, kLeeway)
      << close << " does not hang from the bottom of " << frame;
}

}  // namespace brisquel

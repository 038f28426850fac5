#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Dims and blocks the screen, and points a hand at the one thing that has been lifted above it.
class TapHint final : public Component {
 public:
  static constexpr char kName[] = "TutTapTapPanel";

  static constexpr Vec2 kFromRight{0.5f, 0.5f};
  static constexpr Vec2 kFromLeft{-0.5f, 0.5f};
  static constexpr Vec2 kSmall{0.25f, 0.25f};

  // Of the hand's middle. Its fingertip is 300 to the left of that and 40 above, times the scale.
  struct Place {
    Vec2 position;
    Vec2 scale = kFromRight;
  };

  static Handle<TapHint> Create(Place place);

  void MoveTo(Place place) const;
  void SetOrders(int layer, int hand) const;
};

}  // namespace brisquel

#pragma once

#include <string_view>

#include "playfield/pops/PopcornBase.h"

// The ways in which shooters throw pops. Each call draws a new throw.
namespace brisquel::throws {

// Pops wait this far below the field, or above it.
inline constexpr float kLaunchLine = 11;

// Where a pop starts, as the sign of its x. It is pushed towards the middle.
enum class Side { Left = -1, Right = 1 };

// Whole numbers, with both ends included.
struct Force {
  int least;
  int most;

  float Draw() const;
};

inline constexpr Force kUsualLift{950, 1299};

Side AnySide();

// From below or from an edge, with even odds.
Throw Classic();
// The same from above, for a pop that falls upwards.
Throw Inverted();
// From one half of the launch line.
Throw FromHalf(Side side, Force lift = kUsualLift);
Throw InvertedFromHalf(Side side);
// Straight up, anywhere along the launch line.
Throw Balloon();

// The lift of a trigger event's pop, by its code.
Force TriggerLift(std::string_view popCode);
// From near an end of the launch line: classic events start a little further out than the others.
Throw ClassicEvent(Force lift);
Throw Event(Force lift);
Throw EventBalloon(Side side, Force lift);
bool IsBalloon(std::string_view popCode);

}  // namespace brisquel::throws

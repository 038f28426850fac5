#pragma once

#include "engine/base/Color.h"

namespace brisquel {

// The level runs from 0 to 255.
constexpr Color Grey(float level) {
  return Color::Grey(level / 255);
}

inline constexpr Color kClaimedTint = Grey(120);

}  // namespace brisquel

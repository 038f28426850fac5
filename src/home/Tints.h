#pragma once

#include "engine/base/Color.h"

namespace brisquel {

// The level runs from 0 to 255.
constexpr Color Grey(float level) {
  return {level / 255, level / 255, level / 255, 1};
}

inline constexpr Color kClaimedTint = Grey(120);

}  // namespace brisquel

#pragma once

#include <string_view>

namespace brisquel {

// Bends a progress from 0 to 1. The result may overshoot on the way.
using Easing = float (*)(float progress);

// Null for an unknown name.
Easing FindEasing(std::string_view name);

}  // namespace brisquel

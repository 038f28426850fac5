#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace brisquel {

inline constexpr char kLevelEffectsBundle[] = "gameplay_fx_levels";

// Sets up the machinery or scenery of a level type, if it has any. It sorts itself among the pops.
void CreateLevelEffect(std::string_view levelType, const Handle<Node>& mainCanvas);

}  // namespace brisquel

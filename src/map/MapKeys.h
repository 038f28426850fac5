#pragma once

#include "data/save/SaveKeys.h"

namespace brisquel::keys {

// The difficulty that was last chosen, by world.
inline constexpr KeyFamily kDifficultySet{"adventure.difficultySet.w"};
// The index in its act of the level that was started last.
inline constexpr char kLastLevelPlayed[] = "adventure.lastLevelPlayed";
inline constexpr int kNoLevelPlayed = -1;

}  // namespace brisquel::keys

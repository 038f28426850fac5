#pragma once

#include <string_view>

#include "engine/base/Json.h"

namespace brisquel {

// Marks a cached board as due for a fetch when the score would change it. The board's members are "1", "2" and so on.
void CheckLeaderboard(const Json& board, int positions, int score, std::string_view lastRefreshKey);

}  // namespace brisquel

#pragma once

#include "engine/scene/Node.h"

namespace brisquel {

inline constexpr int kLifeSlots = 10;

// For a node of ten hearts and a "LifeBlock": shows so many hearts, and puts the block in the place of the next.
void ShowLives(const Node& livesPanel, int lives);
// "3/10"
std::string LivesText(int lives);

}  // namespace brisquel

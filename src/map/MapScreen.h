#pragma once

#include <string>

#include "core/game/GameState.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace brisquel {

// What the three screens of the map have in common.

inline constexpr char kWorldActsScene[] = "WorldActsMenu";
inline constexpr char kWorldLevelsScene[] = "WorldLevelsMenu";
inline constexpr char kLevelsBundle[] = "adventure_ui_levels";

// Seconds into a "cleared" animation at which its stamp lands.
inline constexpr float kStampLanding = 0.4f;

void EnterMapScreen(GameState state);
// Of the game manager's selection, from 0 to 2.
int SelectedDifficulty();

// "World", the world's number, and the rest of the picture's name.
Sprite WorldSprite(int world, std::string_view picture);
Sprite DifficultySprite(int difficulty, std::string_view picture);
// Gives a <map-difficulty> its colours and its name.
void ShowDifficulty(const Handle<Node>& badge, int difficulty);
// Shows that many of the node's children, from the first, and hides the rest.
void ShowFirstChildren(const Handle<Node>& parent, int count);
void PlayStampSound();

// Whether a star gift or a new difficulty waits in the world.
bool HasWorldBadge(int world);

}  // namespace brisquel

#pragma once

#include "rules/GameplayLevelsManager.h"
#include "server/player/AdventureState.h"

namespace brisquel::server {

// With fewer, the emblem's target would lie below what an unbroken streak scores.
inline constexpr int kFewestPops = 30;
inline constexpr int kMorePopsPerWorld = 8;
inline constexpr int kMorePopsPerDifficulty = 10;
inline constexpr int kPopsPerBalloon = 4;

// The length of a level's list of pops.
inline int PopsCount(LevelId id) {
  return kFewestPops + (id.level - 1) + kMorePopsPerWorld * (id.world - 1) + kMorePopsPerDifficulty * id.difficulty;
}

inline bool HasBalloons(LevelId id) {
  return rules::GameplayLevelsManager::GetTypeLevel(id.world, id.level) == rules::level_type::kBalloons;
}

// Of so many pops in the list.
inline int BalloonsIn(LevelId id, int popsCount) {
  return HasBalloons(id) ? popsCount / kPopsPerBalloon : 0;
}

}  // namespace brisquel::server

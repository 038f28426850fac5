/*
 * Adds up stars from the stored scores at each call, so a locked list, being empty, counts as 0.
 */
#include "server/player/AdventureState.h"

namespace brisquel::server {

int Adventure::Stars(int world, int difficulty) const {
  int stars = 0;
  for (const LevelScore& score : Scores(world, difficulty)) stars += score.stars;
  return stars;
}

int Adventure::TotalStars() const {
  int stars = 0;
  // Scores() takes worlds from 1 but difficulties from 0.
  for (int world = 1; world <= kWorlds; ++world) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) stars += Stars(world, difficulty);
  }
  return stars;
}

}  // namespace brisquel::server

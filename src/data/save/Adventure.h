#pragma once

#include <optional>

namespace brisquel::save {

// The best results of a level so far.
struct LevelScore {
  bool IsCleared() const { return stars > 0; }
  bool operator==(const LevelScore&) const = default;

  int stars = 0;
  int score = 0;
  int medals = 0;
};

// Worlds and levels count from 1, difficulties from 0. A locked world has no open difficulty.
int OpenDifficulties(int world);
bool IsWorldOpen(int world);
int OpenLevels(int world, int difficulty);

// None while the level is locked.
std::optional<LevelScore> FindScore(int world, int difficulty, int level);
// Also opens the level, with its difficulty and its world.
void SaveScore(int world, int difficulty, int level, const LevelScore& score);

int Stars(int world, int difficulty);
int TotalStars();
// To both of the above.
void AddStars(int world, int difficulty, int stars);

}  // namespace brisquel::save

#pragma once

namespace brisquel {

// What the map reads from the saved scores.

struct ScoreSum {
  int stars = 0;
  int medals = 0;
};

ScoreSum GetActScores(int world, int difficulty, int act);
// Over all difficulties.
ScoreSum GetWorldScores(int world);
int ClearedActs(int world, int difficulty);
// The one last chosen for the world, as long as this player has opened it.
int ChosenDifficulty(int world);

// Both give 0 to 3.
int ActMedals(int medalsSum);
int WorldTrophies(int medalsSum);

}  // namespace brisquel

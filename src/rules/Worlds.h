#pragma once

#include <string>

// Worlds and levels count from 1, difficulties from 0.
namespace brisquel::rules {

inline constexpr int kWorlds = 3;
inline constexpr int kDifficulties = 3;
inline constexpr int kActsPerWorld = 3;
inline constexpr int kLevelsPerAct = 8;
inline constexpr int kLevelsPerWorld = 24;

// "D0" to "D2".
inline std::string DifficultyCode(int difficulty) {
  return "D" + std::to_string(difficulty);
}

}  // namespace brisquel::rules

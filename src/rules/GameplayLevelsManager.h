#pragma once

#include <string>
#include <string_view>

namespace brisquel::rules {

namespace level_type {
inline constexpr char kClassic[] = "Classic";
inline constexpr char kBalloons[] = "Balloons";
inline constexpr char kInvertedGravity[] = "InvertedGravity";
inline constexpr char kLimitsRemoval[] = "LimitsRemoval";
inline constexpr char kWaterfall[] = "Waterfall";
// No level of the catalogue has these two.
inline constexpr char kClonation[] = "Clonation";
inline constexpr char kUnderwater[] = "Underwater";
}  // namespace level_type

// The "PopRarity" of a pops list's records. Those between are the showcase's.
inline constexpr int kClassicPopRarity = 0;
inline constexpr int kBalloonPopRarity = 6;

struct LevelSelection {
  int world = 1;
  int act = 1;
  // From 1 to 24 within its world.
  int level = 1;
  int difficulty = 0;
};

// Timeouts are in seconds, and the thorn ("malus") chances in percent.
struct LevelParameters {
  float shootingTimeout = 0;
  float malusTimeout = 0;
  float malusSpawnPerc = 0;
  float malusSpawnPercIncrement = 0;
  // Of each speed-up step on a limits-removal level.
  float shootSpeedDecrement = 0;
};

// The catalogue of the adventure's levels.
class GameplayLevelsManager {
 public:
  // Throws outside the three worlds of 24 levels.
  static std::string GetTypeLevel(int world, int level);
  static bool GetLevelEffect(std::string_view levelType);

  static LevelParameters GetClassicLevelParameters(const LevelSelection& selection);
  static LevelParameters GetBallonsLevelParameters(const LevelSelection& selection);
  static LevelParameters GetWaterfallLevelParameters(const LevelSelection& selection);
  static LevelParameters GetInvertedGravityLevelParameters(const LevelSelection& selection);
  static LevelParameters GetLimitsRemovalLevelParameters(const LevelSelection& selection);

  // Element codes parted by ",". Empty on difficulty 0, and for an act or world that does not exist.
  static std::string GetAdvantagedElements(int world, int difficulty, int act);
};

}  // namespace brisquel::rules

/*
 * Looks up a level's type and advantaged elements in fixed tables, and works out its shooting and
 * thorn pace by linear formulas. Each formula starts from the easiest level and changes by a share
 * per step of world, act, level or difficulty. Balloon, waterfall and inverted-gravity levels
 * share one set of figures, while classic and limits-removal levels have their own. The parameter
 * methods do not check the selection, so its ranges are the caller's to keep.
 */
#include "rules/GameplayLevelsManager.h"

#include <array>
#include <map>
#include <stdexcept>

#include "rules/Worlds.h"

namespace brisquel::rules {
namespace {

using namespace level_type;

// A level's type in each world. The levels that are not listed are classic.
const std::map<int, std::array<const char*, kWorlds>> kSpecialLevels = {
    {3, {kInvertedGravity, kWaterfall, kBalloons}},
    {6, {kWaterfall, kWaterfall, kBalloons}},
    {8, {kLimitsRemoval, kLimitsRemoval, kLimitsRemoval}},
    {10, {kBalloons, kInvertedGravity, kWaterfall}},
    {13, {kBalloons, kBalloons, kInvertedGravity}},
    {16, {kLimitsRemoval, kLimitsRemoval, kLimitsRemoval}},
    {17, {kClassic, kWaterfall, kClassic}},
    {18, {kBalloons, kClassic, kInvertedGravity}},
    {19, {kClassic, kBalloons, kClassic}},
    {20, {kWaterfall, kClassic, kBalloons}},
    {21, {kClassic, kInvertedGravity, kClassic}},
    {22, {kInvertedGravity, kClassic, kWaterfall}},
    {24, {kLimitsRemoval, kLimitsRemoval, kLimitsRemoval}}};

// By act; on the last difficulty, by world and act.
constexpr const char* kElementsOnD1[kActsPerWorld] = {"E1,E2", "E2,E3", "E1,E3"};
constexpr const char* kElementsOnD2[kWorlds][kActsPerWorld] = {
    {"E1", "E3", "E1"}, {"E3", "E2", "E3"}, {"E2", "E3", "E1"}};

// How far a selection lies beyond the easiest level, along each axis.
struct Steps {
  // The steps count from 0, and the level step restarts with each act. The act has to be the one
  // that holds the level, or the level step comes out negative or too large.
  explicit Steps(const LevelSelection& selection)
      : world(static_cast<float>(selection.world - 1)),
        act(static_cast<float>(selection.act - 1)),
        level(static_cast<float>(selection.level - kLevelsPerAct * (selection.act - 1) - 1)),
        difficulty(static_cast<float>(selection.difficulty)) {}

  float world, act, level, difficulty;
};

// Both timeouts shrink by perDifficulty. Classic, world 1, first level of act 2 on difficulty 1:
// shooting 1.2 - 0.02 - 0.1 = 1.08 seconds, thorns 1.1 seconds, a 16 percent chance.
LevelParameters SteadyPace(const Steps& steps, float perDifficulty, float malusTimeout, float malusChance) {
  return {.shootingTimeout =
              1.2f - 0.02f * steps.level - 0.02f * steps.act - 0.01f * steps.world - perDifficulty * steps.difficulty,
          .malusTimeout = malusTimeout - perDifficulty * steps.difficulty,
          .malusSpawnPerc = malusChance + steps.act,
          .malusSpawnPercIncrement = 0.5f + 0.1f * steps.world};
}

}  // namespace

std::string GameplayLevelsManager::GetTypeLevel(int world, int level) {
  // Checked before the lookup, since the world indexes a plain array below.
  if (world < 1 || world > kWorlds || level < 1 || level > kLevelsPerWorld) throw std::out_of_range("no such level");
  const auto special = kSpecialLevels.find(level);
  return special == kSpecialLevels.end() ? kClassic : special->second[world - 1];
}

bool GameplayLevelsManager::GetLevelEffect(std::string_view levelType) {
  return levelType == kInvertedGravity || levelType == kWaterfall;
}

LevelParameters GameplayLevelsManager::GetClassicLevelParameters(const LevelSelection& selection) {
  return SteadyPace(Steps(selection), 0.1f, 1.2f, 15);
}

LevelParameters GameplayLevelsManager::GetBallonsLevelParameters(const LevelSelection& selection) {
  return SteadyPace(Steps(selection), 0.11f, 1.1f, 16);
}

LevelParameters GameplayLevelsManager::GetWaterfallLevelParameters(const LevelSelection& selection) {
  return GetBallonsLevelParameters(selection);
}

LevelParameters GameplayLevelsManager::GetInvertedGravityLevelParameters(const LevelSelection& selection) {
  return GetBallonsLevelParameters(selection);
}

// The level within the act plays no part here. World 3, act 3, difficulty 2 gives a shooting
// timeout of 1 - 0.04 - 0.08 - 0.08 = 0.8 seconds.
LevelParameters GameplayLevelsManager::GetLimitsRemovalLevelParameters(const LevelSelection& selection) {
  const Steps steps(selection);
  return {.shootingTimeout = 1 - 0.02f * steps.act - 0.04f * steps.world - 0.04f * steps.difficulty,
          .malusTimeout = 1 - 0.1f * steps.act,
          .malusSpawnPerc = 12 + 1.5f * steps.act,
          .malusSpawnPercIncrement = 3 + steps.act,
          .shootSpeedDecrement = 0.02f + 0.006f * steps.act + 0.006f * steps.difficulty};
}

// Difficulty 1 ignores the world once it is in range. Other nonzero difficulties read the second
// table, so world 2, act 2 on difficulty 2 gives E2.
std::string GameplayLevelsManager::GetAdvantagedElements(int world, int difficulty, int act) {
  if (difficulty == 0 || world < 1 || world > kWorlds || act < 1 || act > kActsPerWorld) return "";
  return difficulty == 1 ? kElementsOnD1[act - 1] : kElementsOnD2[world - 1][act - 1];
}

}  // namespace brisquel::rules

/*
 * Turns each record of a level's list into as many pops as its PopValue says, then shuffles them
 * all together. The pop pool must be filled first, since balloons are created through it.
 */
#include "playfield/PopcornLevelLoader.h"

#include <algorithm>
#include <map>

#include "core/game/GameManagerScript.h"
#include "engine/base/Random.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/ClassicPopcorn.h"
#include "playfield/pops/PopCodes.h"
#include "playfield/pops/ShowcasePopcorn.h"
#include "rules/GameplayLevelsManager.h"

namespace brisquel {
namespace {

constexpr int kLargestShuffleKey = 9999;

void AddClassicPops(PopsList& pops, int count) {
  std::generate_n(std::back_inserter(pops), count, ClassicPopcorn::Create);
}

void AddShowcasePops(PopsList& pops, const std::string& code, int rarity, int count) {
  const int world = GameManagerScript::Instance()._world;
  std::generate_n(std::back_inserter(pops), count, [&] { return ShowcasePopcorn::Create(world, code, rarity); });
}

void AddBalloons(PopsList& pops, int count) {
  std::generate_n(std::back_inserter(pops), count, [] { return PopcornGameplayPool::CreatePop(pop_code::kBalloon); });
}

void AddPopsToList(PopsList& pops, const Json& record, std::string_view levelType) {
  const int rarity = record["PopRarity"].Int();
  const int count = record["PopValue"].Int();
  if (rarity == rules::kClassicPopRarity) return AddClassicPops(pops, count);
  // In other level types a record of balloon rarity falls through and is made as a showcase pop
  // from its code.
  if (rarity == rules::kBalloonPopRarity && levelType == rules::level_type::kBalloons) return AddBalloons(pops, count);
  AddShowcasePops(pops, record["PopCode"].Text(), rarity, count);
}

PopsList RandomReorderPopcorn(const PopsList& pops) {
  // Sorting by random key does the shuffling. It must be a multimap, since a map would lose pops
  // whose keys are equal. Keys 70, 5 and 70 for A, B and C give B, A, C.
  std::multimap<int, Handle<PopcornBase>> byKey;
  for (const auto& pop : pops) byKey.emplace(Random::Int(0, kLargestShuffleKey), pop);
  PopsList shuffled;
  for (const auto& [key, pop] : byKey) shuffled.push_back(pop);
  return shuffled;
}

}  // namespace

PopsList PopcornLevelLoader::GetPops(const Json& popsJson, std::string_view levelType) {
  PopsList pops;
  for (const Json& record : popsJson.Items()) AddPopsToList(pops, record, levelType);
  return RandomReorderPopcorn(pops);
}

}  // namespace brisquel

#include "playfield/PopcornLevelLoader.h"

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

Handle<PopcornBase> CreatePop(const Json& record, std::string_view levelType) {
  const int rarity = record["PopRarity"].Int();
  if (rarity == rules::kClassicPopRarity) return ClassicPopcorn::Create();
  if (rarity == rules::kBalloonPopRarity && levelType == rules::level_type::kBalloons) {
    return PopcornGameplayPool::CreatePop(pop_code::kBalloon);
  }
  return ShowcasePopcorn::Create(GameManagerScript::Instance()._world, record["PopCode"].Text(), rarity);
}

PopsList RandomReorderPopcorn(const PopsList& pops) {
  std::multimap<int, Handle<PopcornBase>> byKey;
  for (const auto& pop : pops) byKey.emplace(Random::Int(0, kLargestShuffleKey), pop);
  PopsList shuffled;
  for (const auto& [key, pop] : byKey) shuffled.push_back(pop);
  return shuffled;
}

}  // namespace

PopsList PopcornLevelLoader::GetPops(const Json& popsJson, std::string_view levelType) {
  PopsList pops;
  for (const Json& record : popsJson.Items()) {
    for (int count = record["PopValue"].Int(); count > 0; --count) pops.push_back(CreatePop(record, levelType));
  }
  return RandomReorderPopcorn(pops);
}

}  // namespace brisquel

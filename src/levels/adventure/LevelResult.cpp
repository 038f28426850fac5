/*
 * Turns the result of a won level into the JSON that LevelFinished sends to the server.
 */
#include "levels/adventure/LevelResult.h"

#include "data/GeneralInfo.h"
#include "rules/Worlds.h"

namespace brisquel {

Json LevelResult::GenerateResultJson() const {
  Json showcase = Json::Array();
  for (const auto& [code, count] : showcasePops) {
    // The result holds only codes and counts, so the rarity is looked up by the level's world and
    // the pop's code.
    const int rarity = GeneralInfo::GetShowcasePopRarity(level.world, code);
    showcase.Append(Json::Object({{"PopCode", code}, {"PopRarity", rarity}, {"PopValue", count}}));
  }
  Json generic = Json::Array();
  // Generic pops carry no rarity. With none popped the list is sent as an empty array.
  for (const auto& [code, count] : genericPops) generic.Append(Json::Object({{"PopCode", code}, {"PopValue", count}}));

  // MedalsScore holds the emblem, while the medals themselves go under Decorations. Essences and
  // boosts are not sent; only SaveWin uses them.
  return Json::Object({
      {"WorldPlayed", level.world},
      {"LevelPlayed", level.level},
      {"DifficultyPlayed", rules::DifficultyCode(level.difficulty)},
      {"StarsScore", stars},
      {"PointsScore", points},
      {"MedalsScore", emblem},
      {"ShowcasePopsList", showcase},
      {"GenericPopsList", generic},
      {"PowersList", Json::Array()},
      {"GameplayStats", Json::Object({{"BestStreak", bestStreak}, {"TriggersCount", 0}, {"IntimidationsCount", 0}})},
      {"Decorations", MedalsToJson(medals)},
      {"AdditionalData", Json::Array()},
  });
}

}  // namespace brisquel

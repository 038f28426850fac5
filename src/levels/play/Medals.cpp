#include "levels/play/Medals.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel {

Json MedalsToJson(const Medals& medals) {
  Json list = Json::Array();
  for (const auto& [code, count] : medals)
    list.Append(Json::Object({{"DecorationCode", code}, {"DecorationValue", count}}));
  return list;
}

void SaveMedals(const Medals& medals) {
  Json totals = GameSaveManager::LoadJson(keys::kDecorations);
  for (const auto& [code, count] : medals) totals.Set(code, std::to_string(totals[code].Int() + count));
  GameSaveManager::SaveJson(keys::kDecorations, totals);
}

}  // namespace brisquel

/*
 * Counts the medals of one play and adds the counts to the saved totals. FromTable fixes the order
 * by seeding a zero for each code in the decorations table, and MedalsToJson follows that order.
 */
#include "levels/play/Medals.h"

#include <algorithm>

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel {

Medals Medals::FromTable() {
  Medals medals;
  const Json table = GameSaveManager::LoadJson(keys::kInfo("decorations"), Json::Object());
  for (const std::string& code : table.Keys()) medals._counts.emplace_back(code, 0);
  return medals;
}

void Medals::Add(const std::string& code) {
  const auto known = std::ranges::find(_counts, code, &Count::first);
  if (known == _counts.end()) {
    // A code that the table lacks goes to the end of the list.
    _counts.emplace_back(code, 1);
  } else {
    ++known->second;
  }
}

int Medals::CountOf(std::string_view code) const {
  const auto known = std::ranges::find(_counts, code, &Count::first);
  return known == _counts.end() ? 0 : known->second;
}

Json MedalsToJson(const Medals& medals) {
  Json list = Json::Array();
  for (const auto& [code, count] : medals.Counts()) {
    if (count > 0) list.Append(Json::Object({{"DecorationCode", code}, {"DecorationValue", count}}));
  }
  return list;
}

void SaveMedals(const Medals& medals) {
  Json totals = GameSaveManager::LoadJson(keys::kDecorations);
  for (const auto& [code, count] : medals.Counts()) {
    const int stored = totals.Has(code) ? totals[code].Int() : 0;
    // Totals are written as text and read back through Int, so a stored 3 and a count of 2 give
    // "5".
    totals.Set(code, std::to_string(stored + count));
  }
  GameSaveManager::SaveJson(keys::kDecorations, totals);
}

}  // namespace brisquel

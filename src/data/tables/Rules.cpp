/*
 * Builds rules as closures that hold copies of their arguments, so a rule can run long after its
 * builder has returned. Rows are written in order, so a later one overwrites the same key.
 */
#include "data/tables/Rules.h"

#include "core/save/GameSaveManager.h"

namespace brisquel::tables {

Rule Store(std::string key, Shape shape) {
  return [=](const Rows& rows) { GameSaveManager::SaveJson(key, shape(rows)); };
}

Rule Plain(PlainKeys keys) {
  return [=](const Rows& rows) {
    for (const Json& row : rows) {
      for (const auto& [key, cell] : keys) GameSaveManager::SaveKeyToFile(key, cell.Read(row).Text());
    }
  };
}

Rule Coded(Cell code, std::vector<std::pair<KeyFamily, Cell>> families) {
  return [=](const Rows& rows) {
    for (const Json& row : rows) {
      // The code is read once for each row and completes the key of each family.
      const std::string member = code.Read(row).Text();
      for (const auto& [family, cell] : families) GameSaveManager::SaveKeyToFile(family(member), cell.Read(row).Text());
    }
  };
}

// Both rules get the full rows; if the first throws, the second does not run.
Rule Both(Rule first, Rule second) {
  return [=](const Rows& rows) {
    first(rows);
    second(rows);
  };
}

}  // namespace brisquel::tables

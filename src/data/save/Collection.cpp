/*
 * Keeps a collection as one JSON object from owned code to flag, and the code in use under a
 * second key. InUse reads that second key alone, so Use has to write both.
 */
#include "data/save/Collection.h"

#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"

namespace brisquel::save {

bool Collection::Owns(std::string_view code) const {
  return GameSaveManager::LoadJson(ownedKey).Has(code);
}

void Collection::Grant(std::string_view code) const {
  if (Owns(code)) return;
  const Json percents = GeneralInfo::Table(table)[code];
  Json bonus = Json::Object();
  // Goes through the currencies that the bonus object already has: a saved 5 and an item's 3 give
  // 8.
  for (const auto& [currency, percent] : GameSaveManager::LoadJson(keys::kIncrement).Members()) {
    bonus.Set(currency, percent.Int() + percents[currency].Int());
  }
  Json owned = GameSaveManager::LoadJson(ownedKey);
  owned.Set(code, kNo);
  GameSaveManager::SaveJson(ownedKey, owned);
  GameSaveManager::SaveJson(keys::kIncrement, bonus);
}

std::string Collection::InUse() const {
  return GameSaveManager::LoadValueFromFile(inUseKey, defaultCode);
}

void Collection::Use(std::string_view code) const {
  Json owned = GameSaveManager::LoadJson(ownedKey);
  // Every flag is written again, so the code used before loses its yes.
  for (const std::string& each : owned.Keys()) owned.Set(each, each == code ? kYes : kNo);
  GameSaveManager::SaveJson(ownedKey, owned);
  GameSaveManager::SaveKeyToFile(inUseKey, code);
}

}  // namespace brisquel::save

/*
 * Reads balances, reward bonuses and daily uses. A currency that the save does not know has a
 * balance of 0 and a bonus of 0.
 */
#include "data/save/Wallet.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel::save {

int Balance(std::string_view currency) {
  return GameSaveManager::LoadValueFromFile(keys::kCurrency(currency), 0);
}

float BonusPercent(std::string_view currency) {
  return GameSaveManager::LoadJson(keys::kIncrement).Find(currency).value_or(0).Float();
}

int DailyUsesLeft(std::string_view action, int whenUnknown) {
  // whenUnknown counts only until a number is saved; a saved 0 stays 0.
  return GameSaveManager::LoadValueFromFile(keys::kDailyUsesLeft(action), whenUnknown);
}

void SetDailyUsesLeft(std::string_view action, int uses) {
  GameSaveManager::SaveKeyToFile(keys::kDailyUsesLeft(action), uses);
}

}  // namespace brisquel::save

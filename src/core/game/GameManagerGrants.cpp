#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/save/GameSaveManager.h"
#include "rules/PercentBonus.h"

namespace brisquel {
namespace {

constexpr char kCurrencyKey[] = "currency.";
constexpr char kIncrementKey[] = "player.increment";

// Adds a code to an owned collection, and the bonuses of its table row to the player's.
void AddToCollection(std::string_view ownedKey, std::string_view tableKey, std::string_view code) {
  Json owned = GameSaveManager::LoadJson(ownedKey);
  const Json table = GameSaveManager::LoadJson(tableKey);
  if (owned.Has(code)) return;
  owned.Set(code, "N");

  const Json bonuses = table[code];
  Json increment = GameSaveManager::LoadJson(kIncrementKey);
  for (const auto& [currency, percent] : increment.Members()) {
    increment.Set(currency, int64_t{bonuses[currency].Int()} + percent.Int());
  }
  GameSaveManager::SaveJson(ownedKey, owned);
  GameSaveManager::SaveJson(kIncrementKey, increment);
}

}  // namespace

void GameManagerScript::UpdateCurrency(const std::string& currencyCode, int value) {
  GameSaveManager::AddToKey(kCurrencyKey + currencyCode, value);
  const std::string type = GameSaveManager::LoadJson("info.currency")[currencyCode]["type"].Text();
  const bool gainedItem = value > 0 && type != "CURRENCY";
  if (gainedItem) AlertsNotificationManager::AddNotification(badge::kCurrency, currencyCode);
  UpdatePlayerStatusBar(gainedItem && (type == "MYSTERY_LOOT" || type == "LUNCHBOX"));
}

int GameManagerScript::GetCurrency(const std::string& currencyCode) {
  return GameSaveManager::LoadValueFromFile(kCurrencyKey + currencyCode, 0);
}

void GameManagerScript::UpdatePlayerStatusBar(bool forceItemReload) {
  if (const auto bar = StatusBar::Find()) bar->Reload(forceItemReload);
}

int GameManagerScript::GetIncrementedValue(std::string_view currencyCode, int currencyValue) {
  const auto percent = GameSaveManager::LoadJson(kIncrementKey).Find(currencyCode);
  return percent ? rules::WithPercentBonus(static_cast<float>(currencyValue), percent->Float()) : currencyValue;
}

int GameManagerScript::GetIncrementedValue(std::string_view currencyCode, float currencyValue) {
  const auto percent = GameSaveManager::LoadJson(kIncrementKey).Find(currencyCode);
  return rules::WithPercentBonus(currencyValue, percent ? percent->Float() : 0);
}

void GameManagerScript::AddProfileAvatar(std::string_view avatarCode) {
  AddToCollection("player.avatars", "info.avatars", avatarCode);
}

void GameManagerScript::AddClassicSkin(std::string_view skinCode) {
  AddToCollection("player.classicskins", "info.classicskins", skinCode);
}

}  // namespace brisquel

/*
 * Moves amounts in and out of the save held in memory, hands out avatars and skins, and works out
 * percent bonuses. A currency change is checked first, then written, and only then shown as a
 * badge and on the status bar, so the bar redraws from the new balance.
 */
#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Collection.h"
#include "data/save/Wallet.h"
#include "engine/base/Error.h"
#include "rules/Balances.h"
#include "rules/PercentBonus.h"

namespace brisquel {

void GameManagerScript::UpdateCurrency(const std::string& currencyCode, int value) {
  using enum GeneralInfo::CurrencyType;
  // The server refuses such a grant before it charges anything, so the game never cuts one either.
  if (value > 0 && !rules::FitsBalance(GetCurrency(currencyCode), value)) {
    // Thrown before anything is written, so the save, the badge and the bar stay as they were.
    // Spending skips this check.
    throw Error("{} more {} would pass the largest balance", value, currencyCode);
  }
  GameSaveManager::AddToKey(keys::kCurrency(currencyCode), value);
  const auto type = GeneralInfo::GetCurrencyType(currencyCode);
  // Spending one LUNCHBOX (value -1) leaves this false: no badge, and the bar redraws without
  // rebuilding its drawer. Gaining one does both.
  const bool gainedItem = value > 0 && type != CURRENCY;
  if (gainedItem) AlertsNotificationManager::AddNotification(badge::kCurrency, currencyCode);
  UpdatePlayerStatusBar(gainedItem && (type == MYSTERY_LOOT || type == LUNCHBOX));
}

int GameManagerScript::GetCurrency(const std::string& currencyCode) {
  return save::Balance(currencyCode);
}

void GameManagerScript::UpdatePlayerStatusBar(bool forceItemReload) {
  if (const auto bar = StatusBar::Find()) bar->Reload(forceItemReload);
}

int GameManagerScript::GetIncrementedValue(std::string_view currencyCode, int currencyValue) {
  const float percent = save::BonusPercent(currencyCode);
  // Without a bonus the whole number skips the float, which holds whole numbers exactly only up to
  // 16,777,216.
  return percent == 0 ? currencyValue : rules::WithPercentBonus(static_cast<float>(currencyValue), percent);
}

int GameManagerScript::GetIncrementedValue(std::string_view currencyCode, float currencyValue) {
  return rules::WithPercentBonus(currencyValue, save::BonusPercent(currencyCode));
}

void GameManagerScript::AddProfileAvatar(std::string_view avatarCode) {
  save::kAvatars.Grant(avatarCode);
}

void GameManagerScript::AddClassicSkin(std::string_view skinCode) {
  save::kClassicSkins.Grant(skinCode);
}

}  // namespace brisquel

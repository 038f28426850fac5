/*
 * Hands an imported table to the rule registered under its name, then syncs the file once for the
 * whole table. Info and player tables have separate rule sets, each built on first use and kept.
 * ForgetPlayer sweeps the save and deletes the keys that BelongsToPlayer claims.
 */
#include "data/PlayerDataSave.h"

#include "core/save/GameSaveManager.h"
#include "data/TextSeed.h"
#include "data/tables/Rules.h"

namespace brisquel {
namespace {

// Keys that belong to the installation and the sign-in. Whatever else the save holds is the player's.
constexpr std::array<std::string_view, 4> kSharedKeyPrefixes = {keys::kInfo.prefix, keys::kVersion.prefix, "user.",
                                                                "settings."};

tables::RulesByTable PlayerTables() {
  tables::RulesByTable rules = tables::ProfileTables();
  rules.merge(tables::AdventureTables());
  rules.merge(tables::ShopTables());
  rules.merge(tables::HomeTables());
  return rules;
}

bool BelongsToPlayer(std::string_view key) {
  // Asked first, because these keys also begin with the shared version prefix. If they stayed, the
  // old versions could match the server's list and the new player's tables would not count as
  // changed.
  if (key.starts_with(keys::kVersion(tables::kPlayerTablePrefix))) return true;
  const auto begins = [key](std::string_view prefix) { return key.starts_with(prefix); };
  // An unrecognised key counts as the player's, so a new key meant to outlive the player needs a
  // prefix in the list above.
  return std::ranges::none_of(kSharedKeyPrefixes, begins) && !TextSeed::Owns(key);
}

}  // namespace

void PlayerDataSave::FormatAndSaveInfoData(std::string_view table, const Json& json) {
  static const tables::RulesByTable kRules = tables::InfoTables();
  if (json.Size() == 0) return;
  if (const auto rule = kRules.find(table); rule != kRules.end()) {
    rule->second(json.Items());
  } else {
    GameSaveManager::SaveJson(keys::kInfo(table), json);
  }
  GameSaveManager::SyncFile();
}

void PlayerDataSave::FormatAndSavePlayerData(std::string_view table, const Json& json) {
  static const tables::RulesByTable kRules = PlayerTables();
  // The last mail could never leave the mailbox otherwise.
  const bool mayBeEmpty = table == tables::kMailboxTable && json.IsArray();
  if (json.Size() == 0 && !mayBeEmpty) return;
  if (const auto rule = kRules.find(table); rule != kRules.end()) rule->second(json.Items());
  GameSaveManager::SyncFile();
}

void PlayerDataSave::ForgetPlayer() {
  for (const std::string& key : GameSaveManager::Keys()) {
    if (BelongsToPlayer(key)) GameSaveManager::DeleteKey(key, false);
  }
  GameSaveManager::SyncFile();
}

}  // namespace brisquel

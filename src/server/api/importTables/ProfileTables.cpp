/*
 * Turns the profile of a player into the rows that the game imports: status, statistics, bonuses,
 * collections, wallet, powers, team and tutorial. Single facts go out as one row, collections as a
 * row for each owned code, and counts as a row for each code of a static table. The list at the
 * end pairs each builder with its table name.
 */
#include "server/api/importTables/PlayerTables.h"

namespace brisquel::server {
namespace {

Rows StatusRow(const Call& call) {
  const Status& status = call.player.status;
  return OneRow({{"PlayerName", status.name},
                 {"PlayerPublicId", PublicId(call.player.Id())},
                 {"PlayerLevel", status.experience.level},
                 {"PlayerXpForNextLevel", status.experience.xpMissing},
                 {"PlayerLives", status.lives},
                 {"PlayerLunchboxSlots", status.lunchboxSlots},
                 {"PlayerTotalLogin", status.totalLogins},
                 {"NextDateChange", status.nextDateChange}});
}

Rows StatsRow(const Call& call) {
  const GameplayStats& stats = call.player.stats;
  return OneRow({{"PlayTime", stats.playTime},
                 {"BestScore", stats.bestScore},
                 {"BestStreak", stats.bestStreak},
                 {"TotalWins", stats.totalWins},
                 {"TotalTriggers", stats.totalTriggers},
                 {"TotalIntimidations", stats.totalIntimidations}});
}

Rows IncrementRow(const Call& call) {
  using namespace rules::currency;
  Row row;
  for (const std::string code : {kGolives, kEssences, kXp})
    row.Set({code + "Increment", call.player.BonusPercent(code)});
  return OneRow(row);
}

Rows CollectionRows(const Collection& collection, const char* codeColumn) {
  Rows rows;
  // Only owned codes get a row. The column name is passed in because avatars and skins differ in
  // nothing else.
  for (const auto& code : collection.owned)
    rows.push_back({{codeColumn, code}, {"SelectedFlag", code == collection.selected}});
  return rows;
}

// A row for every code of the static table.
Rows CountRows(const Table& codes, const std::map<std::string, int>& counts, const std::string& subject) {
  Rows rows;
  for (const Row& row : codes.All()) {
    // The subject forms the column names for reading and writing: "Currency" reads CurrencyCode
    // and sends CurrencyCode and CurrencyValue. A code that is in the counts but not in the static
    // table is left out.
    const std::string& code = row.Text(subject + "Code");
    rows.push_back({{subject + "Code", code}, {subject + "Value", ValueOf(counts, code)}});
  }
  return rows;
}

Rows PowerRows(const Call& call) {
  Rows rows;
  // Goes through the static table and not the player's powers, so a power that the player does not
  // have yet is sent too.
  for (const Row& row : call.tables["powers"].All()) {
    const std::string& code = row.Text("PowerCode");
    const Power power = ValueOf(call.player.powers, code);
    rows.push_back({{"PowerCode", code},
                    {"EvolutionStars", power.stars},
                    {"ClassStars", power.powerClass},
                    {"PPValue", power.pp}});
  }
  return rows;
}

Rows TeamRow(const Call& call) {
  const auto& team = call.player.team;
  // The team counts from 0 and the columns from 1: team[0] fills PowerCodeSlot1.
  return OneRow({{"PowerCodeSlot1", team[0]}, {"PowerCodeSlot2", team[1]}, {"PowerCodeSlot3", team[2]}});
}

}  // namespace

std::vector<PlayerTable> ProfileTables() {
  return {
      {"player_status", StatusRow},
      {"player_gameplaystats", StatsRow},
      {"player_increment", IncrementRow},
      {"player_avatars", [](const Call& call) { return CollectionRows(call.player.avatars, "AvatarCode"); }},
      {"player_classicskins", [](const Call& call) { return CollectionRows(call.player.skins, "SkinCode"); }},
      {"player_decorations",
       [](const Call& call) { return CountRows(call.tables["decorations"], call.player.decorations, "Decoration"); }},
      {"player_currency",
       [](const Call& call) { return CountRows(call.tables["currency"], call.player.wallet, "Currency"); }},
      {"player_powers", PowerRows},
      {"player_powersteam", TeamRow},
      {"player_tutorial",
       [](const Call& call) {
         // The braces allow only a conversion that cannot lose a value, so a wider type for the
         // step would fail to compile.
         return OneRow({{"Step", int{call.player.tutorialStep}}});
       }},
  };
}

}  // namespace brisquel::server

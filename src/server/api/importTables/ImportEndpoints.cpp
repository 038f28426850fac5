/*
 * Answers the game's imports: static tables by name, tables built from the player's state, and
 * leaderboards. The version list names every table and bundle with its version. Two names get
 * built replies, the version list itself and the login bonuses, while the other static tables go
 * out as they are.
 */
#include "server/api/Routes.h"
#include "server/api/importTables/PlayerTables.h"
#include "server/data/Bundles.h"
#include "server/player/NewDay.h"

namespace brisquel::server {
namespace {

constexpr char kVersionList[] = "version";
constexpr char kDailyLogin[] = "dailylogin";
// For the tables that the game fetches again of its own accord. Any other version would open its updates panel.
constexpr int kFixedVersion = 1;

Rows VersionList(const Call& call) {
  Rows rows;
  const auto add = [&rows](const std::string& code, const char* type, int version) {
    rows.push_back({{"VersionCode", code}, {"VersionType", type}, {"VersionNumber", version}});
  };
  add("app", "APP", call.services.options.appVersion);
  // The login table is sent with a step worked out for each player, so it is listed at the fixed
  // version, not at its published one.
  for (const auto& [name, version] : call.tables.Published())
    add(name, "INFO", name == kDailyLogin ? kFixedVersion : version);
  for (const PlayerTable& table : AllPlayerTables()) add(table.name, "PLAYER", kFixedVersion);
  const std::filesystem::path& bundles = call.services.options.bundlesFolder;
  for (const auto& [name, version] : BundleVersions(bundles)) {
    add(name, "FILE", version);
    // Only bundles carry a size, so it is set on the row that add has just appended.
    rows.back().Set({"FileSize", static_cast<int64_t>(BundleBytes(bundles, name))});
  }
  return rows;
}

Rows DailyLogins(const Call& call) {
  // This is a copy, so the player's own step never gets into the table that all calls share.
  Rows logins = call.tables[kDailyLogin].All();
  for (Row& login : logins) login.Set({"CurrentActiveStep", ActiveLoginStep(call.player, login)});
  return logins;
}

void Import(Call& call) {
  const std::string& name = call.Text(0);
  if (name == kVersionList) return call.Reply(VersionList(call));
  if (name == kDailyLogin) return call.Reply(DailyLogins(call));
  // Checked before the lookup below, so only published names reach it.
  Require(call.tables.Published().contains(name), "unknown table");
  call.Reply(call.tables[name].All());
}

void ImportByUser(Call& call) {
  for (const PlayerTable& table : AllPlayerTables()) {
    if (table.name == call.Text(0)) return call.Reply(table.rows(call));
  }
  // Reached only when no name matched, as a match returns from inside the loop.
  Refuse("unknown table");
}

// The game names a board, but keeps all that it is sent.
void ImportLeaderboards(Call& call) {
  // The three fields are only checked for range and their values dropped: the reply holds the
  // rankings of all boards, whichever one was named.
  call.Int(0, 1, kWorlds);
  call.Int(1, 1, kLevelsPerWorld);
  call.Difficulty(2);
  call.Reply(LevelLeaderboards(call));
}

void ImportEndlessLeaderboards(Call& call) {
  call.Reply(EndlessLeaderboard(call));
}

}  // namespace

void AddImportEndpoints(Routes& routes) {
  routes.Add("importTables/import", Import, {.fields = 1});
  routes.Add("importTables/importByUser", ImportByUser, {.fields = 1});
  routes.Add("importTables/importLeaderboards", ImportLeaderboards, {.fields = 3});
  routes.Add("importTables/importEndlessLeaderboards", ImportEndlessLeaderboards, {.fields = 1});
}

}  // namespace brisquel::server

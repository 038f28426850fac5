/*
 * Maps the names of the adventure and endless tables to the rules that turn their rows into save
 * keys. Most rules are put together from shared shapes such as Record and By. Scores, stars and
 * leaderboards have functions of their own, as they fill gaps, number worlds or write more than
 * one key. AdventureTables returns the whole map, with the tables that exist once per world added
 * in a loop.
 */
#include "core/save/GameSaveManager.h"
#include "data/save/Profile.h"
#include "data/tables/Rules.h"
#include "rules/Worlds.h"

namespace brisquel::tables {
namespace {

// Places further down than this are left out of a level's board.
constexpr int kBoardPositions = 10;

// Lets a lookup go on through levels that the server did not send, as each gap reads as an empty
// object.
Json MemberOrEmpty(const Json& object, const std::string& name) {
  return object.Find(name).value_or(Json::Object());
}

// Puts the difficulties in the order of the rules, whatever order the rows have, and drops codes
// that the rules do not know. One that was not sent must stay out, not become an empty object,
// because OpenDifficulties counts the members.
Json WorldScores(const Rows& rows) {
  const Cell score = Record({{"stars", "StarsScore"}, {"score", "PointsScore"}, {"medals", "MedalsScore"}});
  const Json sent = By("Difficulty", By("Level", score))(rows);
  Json scores = Json::Object();
  for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty) {
    const std::string code = rules::DifficultyCode(difficulty);
    if (sent.Has(code)) scores.Set(code, sent[code]);
  }
  return scores;
}

// Worlds are numbered in the order in which they come, whatever their codes.
void StoreStars(const Rows& rows) {
  Json worlds = Json::Object();
  for (const Group& world : Runs(rows, "WorldCode")) {
    // Size() counts the worlds before this one, so the first gets "1" and the second "2".
    worlds.Set(std::to_string(worlds.Size() + 1), By("Difficulty", "StarsCount")(world.rows));
  }
  int64_t total = 0;
  // Summed from the same rows as the counts per world, so the total agrees with them from the
  // start; AddStars keeps it so.
  for (const Json& row : rows) total += row["StarsCount"].Int();
  GameSaveManager::SaveJson(keys::kWorldsStars, worlds);
  GameSaveManager::SaveKeyToFile(keys::kTotalStars, std::to_string(total));
}

// One row is one active boost, so three rows save 3 and none saves 0.
void StoreBoostCount(const Rows& rows) {
  GameSaveManager::SaveKeyToFile(keys::kActiveBoostsTotal, static_cast<int>(rows.size()));
}

// Shared by the level boards and the endless board, so an entry has the same members in both.
Cell BoardEntry() {
  return Record({{"playerPublicID", "PlayerPublicId"},
                 {"playerName", "PlayerName"},
                 {"playerLevel", "PlayerLevel"},
                 {"playerAvatar", "AvatarCode"},
                 {"playerScore", "ScoreValue"}});
}

// Every level has a board. One that anybody has played has all its positions, the free ones empty.
Json BoardsOfLevels(const Json& sent) {
  Json boards = Json::Object();
  for (int level = 1; level <= rules::kLevelsPerWorld; ++level) {
    const Json entries = MemberOrEmpty(sent, std::to_string(level));
    Json board = Json::Object();
    // The size check leaves a board without entries as {}. With only places 1 and 2 sent, 3 to 10
    // are set to empty objects.
    for (int position = 1; entries.Size() > 0 && position <= kBoardPositions; ++position) {
      board.Set(std::to_string(position), MemberOrEmpty(entries, std::to_string(position)));
    }
    boards.Set(std::to_string(level), board);
  }
  return boards;
}

// The server's rows cover only boards with entries, while the result has every world, difficulty
// and level of the rules. A reader can thus go down to a level without checking each step.
Json LevelLeaderboards(const Rows& rows) {
  const Json sent = By("World", By("Difficulty", By("Level", By("Position", BoardEntry()))))(rows);
  Json grid = Json::Object();
  for (int number = 1; number <= rules::kWorlds; ++number) {
    const std::string world = std::to_string(number);
    for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty) {
      const std::string code = rules::DifficultyCode(difficulty);
      // The inner call may give an empty object for a world that was not sent, and the outer one
      // then finds no difficulty in it, which yields empty boards.
      grid.Set({world, code}, BoardsOfLevels(MemberOrEmpty(MemberOrEmpty(sent, world), code)));
    }
  }
  return grid;
}

void StoreEndlessLeaderboard(const Rows& rows) {
  GameSaveManager::SaveJson(keys::kEndlessLeaderboard, InNumberOrder(By(Number("Position"), BoardEntry())(rows)));
  // The id comes from the save, so it has to be stored before this table; until then the search
  // runs with the default of PublicId.
  const std::string ownId = save::PublicId();
  const auto own = std::ranges::find(rows, ownId, [](const Json& row) { return row["PlayerPublicId"].Text(); });
  // A place from an earlier import would otherwise remain after the player has dropped off the
  // board.
  if (own == rows.end()) return GameSaveManager::DeleteKey(keys::kEndlessPosition, false);
  GameSaveManager::SaveKeyToFile(keys::kEndlessPosition, (*own)["Position"].Text());
}

}  // namespace

RulesByTable AdventureTables() {
  // clang-format off
  RulesByTable rules = {
      {"player_adventurestars", StoreStars},
      {"player_adventurepopsluck", Store(keys::kPopsLuck, Only(Record({
          {"luckStep", "AdStep"}, {"boostActive", "BoostActiveFlag"}})))},
      {"player_activeboosters", Both(Coded("BoostCode", {{keys::kActiveBoost, Fixed(kYes)}}), StoreBoostCount)},
      {"player_leaderboards", Store(keys::kLevelLeaderboards, LevelLeaderboards)},
      {"player_endlessleaderboards", StoreEndlessLeaderboard},
      {"player_endlessstats", Store(keys::kEndlessStats, Last(Record({
          {"bestScore", "BestScore"}, {"bestPopsCount", "BestPopsCount"}, {"bestStreak", "BestStreak"},
          {"bestTime", "BestTime"}})))},
      {"player_energy", Plain({
          {keys::kEnergyValue, "EnergyValue"}, {keys::kEnergyLastRefresh, DateOf("LastRefreshDate")},
          {keys::kEnergyTankValue, "EnergyTankValue"}, {keys::kEnergyTankCap, "EnergyTankCap"},
          {keys::kEnergyEmbersRefreshes, "DailyEmbersRefresh"}})},
  };
  // clang-format on
  const Shape pops = By("PopCode", Record({{"popValue", "PopValue"}, {"popValueMonthly", "PopMonthlyValue"}}));
  // Counts from 1, as the table names and the keys do: "player_scoreworld1" goes to
  // "adventure.score.w1". The shape for pops is the same in all worlds, so it is built once before
  // the loop.
  for (int world = 1; world <= rules::kWorlds; ++world) {
    rules[fmt::format("player_scoreworld{}", world)] = Store(keys::kWorldScores(world), WorldScores);
    rules[fmt::format("player_popsworld{}", world)] = Store(keys::kShowcasePops(world), pops);
  }
  return rules;
}

}  // namespace brisquel::tables

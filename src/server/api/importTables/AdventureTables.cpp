/*
 * Turns the player's adventure, endless run records, pops and energy into the rows that the game
 * imports, along with two leaderboards read from the store. Each function builds the rows of one
 * table, and the list at the end pairs them with the table names. The two leaderboard functions
 * also answer endpoints of their own.
 */
#include "server/api/importTables/PlayerTables.h"

namespace brisquel::server {
namespace {

constexpr int kLevelBoardLength = 10;
constexpr int kEndlessBoardLength = 1000;

// The game takes a row to mean that the level is open.
Rows ScoreRows(const Call& call, int world) {
  Rows rows;
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    // The level number is the place of the score in its list, counted from 1, and it starts again
    // for each difficulty.
    int level = 0;
    for (const LevelScore& score : call.player.adventure.Scores(world, difficulty)) {
      rows.push_back({{"Difficulty", DifficultyCode(difficulty)},
                      {"Level", ++level},
                      {"StarsScore", score.stars},
                      {"PointsScore", score.points},
                      {"MedalsScore", score.medals}});
    }
  }
  return rows;
}

Rows StarRows(const Call& call) {
  Rows rows;
  // Every pair of world and difficulty gets a row, also where the player has no stars.
  for (int world = 1; world <= kWorlds; ++world) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
      rows.push_back({{"WorldCode", "W" + std::to_string(world)},
                      {"Difficulty", DifficultyCode(difficulty)},
                      {"StarsCount", call.player.adventure.Stars(world, difficulty)}});
    }
  }
  return rows;
}

Rows LuckRow(const Call& call) {
  return OneRow({{"AdStep", call.player.adventure.luckStep}, {"BoostActiveFlag", call.player.adventure.luckBoosted}});
}

Rows BoostRows(const Call& call) {
  Rows rows;
  for (const std::string& code : call.player.adventure.activeBoosts) rows.push_back({{"BoostCode", code}});
  return rows;
}

Rows EndlessRow(const Call& call) {
  const Endless& endless = call.player.endless;
  return OneRow({{"BestScore", endless.bestScore},
                 {"BestPopsCount", endless.bestPopsCount},
                 {"BestStreak", endless.bestStreak},
                 {"BestTime", endless.bestTime}});
}

Rows PopRows(const Call& call, int world) {
  Rows rows;
  // The static table decides which rows there are, so a code that the player never popped is sent
  // as well.
  for (const Row& pop : call.tables["pops"].Where({{"PopsWorld", world}})) {
    const std::string& code = pop.Text("PopsCode");
    const PopCount count = ValueOf(call.player.pops, code);
    rows.push_back({{"PopCode", code}, {"PopValue", count.total}, {"PopMonthlyValue", count.monthly}});
  }
  return rows;
}

Rows EnergyRow(const Call& call) {
  // The call is const here, so the energy goes out as stored; this function does not settle it.
  const rules::Energy& energy = call.player.energy;
  return OneRow({{"EnergyValue", energy.value},
                 {"LastRefreshDate", energy.lastRefresh},
                 {"EnergyTankValue", energy.tank},
                 {"EnergyTankCap", energy.tankCap},
                 {"DailyEmbersRefresh", call.player.embersRefreshesLeft}});
}

// Holds the columns that both leaderboards share. The player goes out under the public id, the
// same form as in player_status, so the game can match the two.
Row RankingRow(const Ranking& ranking) {
  return {{"Position", ranking.position}, {"PlayerPublicId", PublicId(ranking.player)},
          {"PlayerName", ranking.name},   {"PlayerLevel", ranking.level},
          {"AvatarCode", ranking.avatar}, {"ScoreValue", ranking.score}};
}

}  // namespace

Rows LevelLeaderboards(const Call& call) {
  Rows rows;
  for (const Ranking& ranking : call.services.store.LevelRankings(kLevelBoardLength)) {
    // The reference stays valid because nothing else is added to rows until the next pass; growing
    // the vector could move its rows.
    Row& row = rows.emplace_back(RankingRow(ranking));
    row.Set({"World", std::to_string(ranking.board.world)});
    row.Set({"Difficulty", DifficultyCode(ranking.board.difficulty)});
    row.Set({"Level", ranking.board.level});
  }
  return rows;
}

Rows EndlessLeaderboard(const Call& call) {
  Rows rows;
  for (const Ranking& ranking : call.services.store.EndlessRankings(kEndlessBoardLength))
    rows.push_back(RankingRow(ranking));
  return rows;
}

std::vector<PlayerTable> AdventureTables() {
  std::vector<PlayerTable> tables{
      {"player_adventurestars", StarRows},  {"player_adventurepopsluck", LuckRow},
      {"player_activeboosters", BoostRows}, {"player_leaderboards", LevelLeaderboards},
      {"player_endlessstats", EndlessRow},  {"player_endlessleaderboards", EndlessLeaderboard},
      {"player_energy", EnergyRow},
  };
  for (int world = 1; world <= kWorlds; ++world) {
    const std::string number = std::to_string(world);
    // The world is captured by value, since the function runs long after this loop has ended.
    // World 1 gives player_scoreworld1 and player_popsworld1.
    tables.push_back({"player_scoreworld" + number, [world](const Call& call) { return ScoreRows(call, world); }});
    tables.push_back({"player_popsworld" + number, [world](const Call& call) { return PopRows(call, world); }});
  }
  return tables;
}

}  // namespace brisquel::server

#include <span>

#include <gtest/gtest.h>

#include "Campaign.h"
#include "data/save/Adventure.h"
#include "driver/Journey.h"
#include "server/player/Player.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

TEST(NewPlayerSoak, ClearsEveryWorldOnTheFirstDifficulty) {
  Journey game(PlayerKind::New);
  game.GoHome();
  // The first restart brings the login bonuses.
  game.Restart();
  Campaign campaign(game);
  // The short form still spans a night and opens an act.
  for (int world = 1; world <= ShortOrWhole(1, rules::kWorlds); ++world) {
    campaign.Clear(world, 0, ShortOrWhole(rules::kLevelsPerAct + 1, rules::kLevelsPerWorld));
  }
  campaign.Finish();
}

void GiveFullTeam(server::Player& player) {
  player.team = {"PP1", "PP2", "PP3"};
  for (const std::string& code : player.team) player.powers[code] = {.stars = 5, .powerClass = 3};
}

// Leaves the player at the first level of a world and difficulty, with all that follows it closed.
void CloseLevelsFrom(server::Player& player, int world, int difficulty) {
  if (difficulty == 0) {
    for (auto& laterWorld : std::span(player.adventure.scores).subspan(world)) laterWorld = {};
  }
  for (int harder = difficulty; harder < rules::kDifficulties; ++harder) player.adventure.Scores(world, harder).clear();
  player.adventure.Scores(world, difficulty).emplace_back();
}

// A world and a difficulty.
class FullTeamSoak : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FullTeamSoak, ClearsEveryLevelAndOpensTheNextDifficulty) {
  const auto [world, difficulty] = GetParam();
  Journey game(PlayerKind::Rich, [&](server::Player& player) {
    GiveFullTeam(player);
    CloseLevelsFrom(player, world, difficulty);
  });
  const int levels = ShortOrWhole(1, rules::kLevelsPerWorld);
  Campaign campaign(game);
  campaign.Clear(world, difficulty, levels);
  campaign.Finish();

  const int cleared = difficulty + levels / rules::kLevelsPerWorld;
  EXPECT_EQ(save::OpenDifficulties(world), std::min(cleared + 1, rules::kDifficulties));
}

INSTANTIATE_TEST_SUITE_P(
    , FullTeamSoak, testing::Combine(testing::Range(1, rules::kWorlds + 1), testing::Range(0, rules::kDifficulties)),
    [](const auto& test) { return fmt::format("World{}D{}", get<0>(test.param), get<1>(test.param)); });

}  // namespace
}  // namespace brisquel

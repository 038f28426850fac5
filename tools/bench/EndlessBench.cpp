#include <malloc.h>

#include "bench/Bench.h"
#include "driver/EndlessPlay.h"
#include "driver/Journey.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Shared.h"
#include "engine/scene/Stage.h"
#include "levels/endless/EndlessRun.h"
#include "server/player/Player.h"

namespace brisquel {
namespace {

constexpr double kFrameBudget = 16.7;

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.ChildList()) count += CountNodes(*child);
  return count;
}

struct Footprint {
  double nodes = 1e9;
  double megabytes = 1e9;
};

// The least of each on the way: what stays when the field is at its emptiest.
Footprint FootprintUntil(Journey& game, int wave) {
  Footprint least;
  PlayToWave(game, wave, [&least] {
    least.nodes = std::min<double>(least.nodes, CountNodes(Shared<Stage>().Root()));
    least.megabytes = std::min(least.megabytes, static_cast<double>(mallinfo2().uordblks) / 1e6);
  });
  return least;
}

double SlowFrameUntil(Journey& game, int wave) {
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  PlayToWave(game, wave);
  game.MeasureFrames(nullptr);
  return Percentile(frames, 99);
}

// Only the first and the last waves are drawn.
const Benchmark kRun("endless run", [] {
  Journey game(PlayerKind::Rich, [](server::Player& player) { player.status.lives = 10; });
  OpenEndlessMenu(game);
  game.Tap("PlayButton");
  ReportAtMost("frame of the first wave, 99th percentile", SlowFrameUntil(game, 2), kFrameBudget, "ms");
  PlayToWave(game, 35);
  const Footprint early = FootprintUntil(game, 45);
  PlayToWave(game, 138);
  const Footprint late = FootprintUntil(game, 148);
  ReportAtMost("nodes gained in a hundred waves", late.nodes - early.nodes, 20, "");
  ReportAtMost("memory gained in a hundred waves", late.megabytes - early.megabytes, 1, "MB");
  ReportAtMost("frame of waves 148 to 150, 99th percentile", SlowFrameUntil(game, 151), kFrameBudget, "ms");
});

Json FullBoard() {
  Json board = Json::Object();
  for (int position = 1; position <= endless::kLeaderboardPositions; ++position) {
    board.Set(std::to_string(position), Json::Object({{"playerLevel", position % 99 + 1},
                                                      {"playerName", fmt::format("Player{}", position)},
                                                      {"playerScore", 2'000'000 / position},
                                                      {"playerAvatar", fmt::format("A{}", position % 16 + 1)},
                                                      {"playerPublicID", position}}));
  }
  return board;
}

const Benchmark kBoard("endless leaderboard", [] {
  Journey game;
  game.Set("endless.leaderboards", FullBoard().Dump());
  game.Set(endless::kLeaderboardRefreshKey, FormatDate(Clock::Now() + std::chrono::hours(1)));
  OpenEndlessMenu(game);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  game.Tap("LeaderboardButton");
  game.Run(1);
  frames.clear();
  for (int swipe = 0; swipe < 8; ++swipe) {
    game.Drag({0, -450}, {0, 450});
    game.Run(0.5f);
  }
  ReportAtMost("frame of scrolling 100 rows, 99th percentile", Percentile(frames, 99), kFrameBudget, "ms");
});

}  // namespace
}  // namespace brisquel

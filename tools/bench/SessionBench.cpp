#include <fmt/format.h>

#include "bench/Bench.h"
#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "engine/base/Time.h"
#include "engine/net/Http.h"
#include "rules/Energy.h"

namespace brisquel {
namespace {

constexpr int kLevels = rules::kMaxEnergy;  // Each costs one energy.
constexpr double kSecondsPerMinute = 60;

// What one player asks of the server: a start of the game, then as many levels of the first act as its energy allows,
// as the bot plays them. With the server's rate, it tells how many players one server holds.
const Benchmark kSession("server: requests of a player", [] {
  Journey game(PlayerKind::Ready);
  int requests = 0;
  const double start = Time::RealNow();
  // A relaunch makes the game's statics anew, so the count begins after it, at the first frame.
  game.Relaunch();
  Http::SetFaults([&](const std::string&) {
    ++requests;
    return Http::Fault::None;
  });
  game.GoHome();
  const int atStart = requests;
  for (int level = 1; level <= kLevels; ++level) {
    StartLevel(game, {1, 0, level});
    Autoplay(game);
  }
  const double minutes = (Time::RealNow() - start) / kSecondsPerMinute;
  fmt::print("  {} requests to start the game, {} in all in {:.1f} minutes of play\n", atStart, requests, minutes);
  ReportAtMost("requests a minute of play", requests / minutes, 60, "");
});

}  // namespace
}  // namespace brisquel

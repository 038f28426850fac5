#include <chrono>
#include <thread>

#include "bench/Bench.h"
#include "engine/base/Error.h"
#include "server/HttpsClient.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"
#include "support/TestServerOptions.h"

namespace brisquel {
namespace {

using server::SendOver;

constexpr int kAlone = 2000;
constexpr int kPlayers = 200;
constexpr int kRequestsEach = 40;
constexpr double kMillisecondsPerSecond = 1000;

// A player who signs in and then reads its status, again and again, on one kept connection. Returns the time of each.
std::vector<double> Play(const server::Server& host, const std::string& guestId, int requests) {
  auto client = server::ConnectTo(host);
  const auto signedIn = SendOver(client, host, "user/guestSignIn", {guestId, "N"});
  if (!signedIn || signedIn->status != 200) throw Error("the sign-in was refused");
  const std::string token = rules::SplitFields(signedIn->body).at(1);
  bool refused = false;
  const auto times = Sample(requests, [&] {
    const auto reply = SendOver(client, host, "importTables/importByUser", {token, "player_status"});
    refused = refused || !reply || reply->status != 200;
  });
  if (refused) throw Error("a request was refused");
  return times;
}

double PerSecond(int requests, double milliseconds) {
  return requests * kMillisecondsPerSecond / milliseconds;
}

const Benchmark kServer("server", [] {
  const TemporaryFolder folder;
  server::ServerOptions options = TestServerOptions(folder.Path());
  options.durable = true;
  // All players come from loopback here, where they would come from as many addresses.
  options.connectionsPerAddress = options.maxConnections;
  server::Server host(options);
  std::vector<std::string> guests;
  for (int player = 0; player < kPlayers; ++player) {
    guests.push_back(server::MakeTestPlayer(host, server::TestPlayer::kReady));
  }

  const double alone = Milliseconds([&] { Play(host, guests.front(), kAlone); });
  ReportAtLeast("requests a second, one player", PerSecond(kAlone, alone), 1000, "/s");

  std::vector<std::vector<double>> times(kPlayers);
  std::vector<std::exception_ptr> failures(kPlayers);
  const double together = Milliseconds([&] {
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player) {
      players.emplace_back([&, player] {
        try {
          times[player] = Play(host, guests[player], kRequestsEach);
        } catch (...) {
          failures[player] = std::current_exception();
        }
      });
    }
  });
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  std::vector<double> all;
  for (const auto& each : times) all.insert(all.end(), each.begin(), each.end());
  ReportAtLeast("requests a second, 200 players at once", PerSecond(kPlayers * kRequestsEach, together), 800, "/s");
  ReportAtMost("request of one of 200 players, 99th percentile", Percentile(all, 99), 400, "ms");
});

}  // namespace
}  // namespace brisquel

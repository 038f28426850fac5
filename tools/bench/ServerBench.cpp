#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "bench/Bench.h"
#include "engine/base/Error.h"
#include "rules/Currencies.h"
#include "rules/Shop.h"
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
// More players than the server has slots, each buying on a kept connection for as long as it takes.
constexpr int kCrowd = 500;
constexpr int kPurchasesEach = 20;
constexpr double kMillisecondsPerSecond = 1000;
constexpr rules::EmbersPack kPack = rules::kEmbersPacks.front();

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

// Runs each player on a thread of its own, all at once, and returns the milliseconds until the last is done. Throws the
// first failure.
double AllAtOnce(int players, const std::function<void(int player)>& play) {
  std::vector<std::exception_ptr> failures(players);
  const double milliseconds = Milliseconds([&] {
    std::vector<std::jthread> threads;
    for (int player = 0; player < players; ++player) {
      threads.emplace_back([&, player] {
        try {
          play(player);
        } catch (...) {
          failures[player] = std::current_exception();
        }
      });
    }
  });
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return milliseconds;
}

struct Purchases {
  std::vector<double> times;
  int replied = 0;
  int failed = 0;  // With no reply at all: sent again, as the game lets its player do.
};

// A player who signs in and buys a free pack of Embers, again and again, on one kept connection, until it has had so
// many replies.
Purchases Buy(const server::Server& host, const std::string& guestId, int purchases) {
  auto client = server::ConnectTo(host);
  Purchases made;
  std::optional<std::string> token;
  while (made.replied < purchases) {
    const auto start = std::chrono::steady_clock::now();
    const auto reply = token ? SendOver(client, host, "shop/buyShopCurrency", {*token, kPack.code})
                             : SendOver(client, host, "user/guestSignIn", {guestId, "N"});
    if (!reply) {
      ++made.failed;
      continue;
    }
    if (reply->status != 200) throw Error("a purchase was refused");
    if (!token) {
      token = rules::SplitFields(reply->body).at(1);
      continue;
    }
    made.times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++made.replied;
  }
  return made;
}

int Embers(server::Server& host, const std::string& guestId) {
  return host.ReadPlayer(guestId).wallet[rules::currency::kEmbers];
}

// Every purchase carried out has its reply: none is lost to a connection cut under it.
void BuyInACrowd(server::Server& host) {
  std::vector<std::string> guests;
  std::vector<int> embersBefore;
  for (int player = 0; player < kCrowd; ++player) {
    guests.push_back(server::MakeTestPlayer(host, server::TestPlayer::kReady));
    embersBefore.push_back(Embers(host, guests.back()));
  }
  std::vector<Purchases> made(kCrowd);
  const double together =
      AllAtOnce(kCrowd, [&](int player) { made[player] = Buy(host, guests[player], kPurchasesEach); });
  std::vector<double> all;
  int failed = 0, lost = 0;
  for (int player = 0; player < kCrowd; ++player) {
    all.insert(all.end(), made[player].times.begin(), made[player].times.end());
    failed += made[player].failed;
    lost += (Embers(host, guests[player]) - embersBefore[player]) / kPack.embers - made[player].replied;
  }
  // Each purchase is written to the disk in turn, and each player waits about as long as the others.
  ReportAtLeast("purchases a second, 500 players at once", PerSecond(kCrowd * kPurchasesEach, together), 100, "/s");
  ReportAtMost("purchase of one of 500 players, 99th percentile", Percentile(all, 99), 6000, "ms");
  ReportAtMost("purchase of one of 500 players, slowest", Percentile(all, 100), 8000, "ms");
  ReportAtMost("purchases of 500 players carried out with no reply", lost, 0, "");
  ReportAtMost("requests of 500 players with no reply at all", failed, 0, "");
}

const Benchmark kServer("server", [] {
  const TemporaryFolder folder;
  server::ServerOptions options = TestServerOptions(folder.Path());
  options.durable = true;
  // All players come from loopback here, where they would come from as many addresses.
  options.connectionsPerAddress = kCrowd;
  server::Server host(options);
  std::vector<std::string> guests;
  for (int player = 0; player < kPlayers; ++player) {
    guests.push_back(server::MakeTestPlayer(host, server::TestPlayer::kReady));
  }

  const double alone = Milliseconds([&] { Play(host, guests.front(), kAlone); });
  ReportAtLeast("requests a second, one player", PerSecond(kAlone, alone), 1000, "/s");

  std::vector<std::vector<double>> times(kPlayers);
  const double together =
      AllAtOnce(kPlayers, [&](int player) { times[player] = Play(host, guests[player], kRequestsEach); });
  std::vector<double> all;
  for (const auto& each : times) all.insert(all.end(), each.begin(), each.end());
  ReportAtLeast("requests a second, 200 players at once", PerSecond(kPlayers * kRequestsEach, together), 800, "/s");
  ReportAtMost("request of one of 200 players, 99th percentile", Percentile(all, 99), 400, "ms");

  BuyInACrowd(host);
});

}  // namespace
}  // namespace brisquel

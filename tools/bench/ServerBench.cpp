#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "bench/Bench.h"
#include "bench/Tour.h"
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
// Kept connections that have signed in and say nothing more, as players between two requests.
constexpr int kKeptConnections = 200;
constexpr int kRichPlayers = 100;
constexpr double kKilobytesPerMegabyte = 1024;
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

// What each stored player takes in the store: its state, as the store keeps it.
void StoredSize(const std::filesystem::path& folder) {
  const SQLite::Database store((folder / "players.sqlite").string(), SQLite::OPEN_READONLY);
  SQLite::Statement sizes(store, "SELECT count(*), avg(length(state)), max(length(state)) FROM players");
  sizes.executeStep();
  fmt::print("  {} players stored, each {:.1f} KB on average\n", sizes.getColumn(0).getInt(),
             sizes.getColumn(1).getDouble() / kKilobytesPerMegabyte);
  ReportAtMost("stored state of the largest player", sizes.getColumn(2).getDouble() / kKilobytesPerMegabyte, 64, "KB");
}

// Both ends are in this process, so this is what the server's end takes at most.
void MemoryPerConnection(const server::Server& host, const std::vector<std::string>& guests) {
  const double before = StatusMegabytes("VmRSS:");
  std::vector<httplib::Client> kept;
  for (int connection = 0; connection < kKeptConnections; ++connection) {
    auto& client = kept.emplace_back(server::ConnectTo(host));
    const auto signedIn = SendOver(client, host, "user/guestSignIn", {guests.at(connection), "N"});
    if (!signedIn || signedIn->status != 200) throw Error("the sign-in was refused");
  }
  const double each = (StatusMegabytes("VmRSS:") - before) * kKilobytesPerMegabyte / kKeptConnections;
  ReportAtMost("resident memory of a kept connection, both ends", each, 512, "KB");
}

// The store reads a player for each request and keeps none: memory does not grow with the players stored.
void MemoryPerPlayer(server::Server& host) {
  const double before = StatusMegabytes("VmRSS:");
  for (int player = 0; player < kRichPlayers; ++player) server::MakeTestPlayer(host, server::TestPlayer::kRich);
  const double each = (StatusMegabytes("VmRSS:") - before) * kKilobytesPerMegabyte / kRichPlayers;
  ReportAtMost("resident memory of a stored player, made and written", each, 64, "KB");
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
  MemoryPerConnection(host, guests);
  MemoryPerPlayer(host);
  StoredSize(folder.Path());
  ReportAtMost("peak resident memory of the server and its players", StatusMegabytes("VmHWM:"), 1024, "MB");
});

}  // namespace
}  // namespace brisquel

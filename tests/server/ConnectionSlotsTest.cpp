#include <future>

#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include "server/HttpsClient.h"
#include "server/http/Response.h"
#include "support/RawConnection.h"
#include "support/TemporaryFolder.h"
#include "support/TestServerOptions.h"

namespace brisquel::server {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr char kBlockedPath[] = "/api/importTables/importByUser.php";
constexpr char kRequest[] = "GET /api/importTables/importByUser.php?pValue=x HTTP/1.1\r\nHost: brisquel\r\n\r\n";
constexpr char kDownload[] = "GET /media/missing HTTP/1.1\r\nHost: brisquel\r\n\r\n";
// Half-sent requests wait a second before they give way, and are closed by their own deadline at five: what comes
// sooner than that came because they gave way, however loaded the machine.
constexpr auto kServedWithin = seconds(4);
constexpr auto kAnswerComesWithin = seconds(10);

using Context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

Context ClientTls() {
  Context context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  return context;
}

// Connections that have sent only part of a request from one address fill every slot of the bundle port, and more
// wait; a download still comes at once, from another address and from the same.
TEST(BundlePort, GivesWayToADownloadOverHalfSentRequests) {
  const TemporaryFolder folder;
  const Server server(TestServerOptions(folder.Path()));
  const int slots = ServerOptions().maxConnections;
  std::vector<std::unique_ptr<RawConnection>> halfSent;
  for (int count = 0; count < slots + slots / 4; ++count) {
    halfSent.push_back(std::make_unique<RawConnection>(MediaPort(server)));
    halfSent.back()->Send("GET /media/home_ui HTTP/1.1\r\n");
  }

  for (const char* from : {"127.0.0.2", "127.0.0.1"}) {
    SCOPED_TRACE(from);
    RawConnection download(MediaPort(server), from);
    const auto start = RawConnection::Clock::now();
    ASSERT_TRUE(download.Send(kDownload));
    EXPECT_EQ(download.ReadReply(kAnswerComesWithin), Response::kNotFound);
    EXPECT_LT(RawConnection::Clock::now() - start, kServedWithin);
  }
}

struct Drip {
  const char* name;
  bool backend;
  bool handshaken;  // Else the handshake itself is dripped.
  std::string bytes;
};

const Drip kDrips[] = {
    {"BundleHead", false, false, "GET /media/home_ui HTTP/1.1\r\nX-Filler: " + std::string(100, 'f')},
    {"BackendHead", true, true, "GET /api/user/guestSignIn.php HTTP/1.1\r\nX-Filler: " + std::string(100, 'f')},
    {"Handshake", true, false, RawConnection::ClientHello()},
};

class Dripped : public testing::TestWithParam<Drip> {};

// A byte each quarter second would keep any per-read wait from ending; the whole head, or the whole handshake, has
// five seconds.
TEST_P(Dripped, EndsAtItsDeadline) {
  // A slow machine may close it later, never sooner.
  constexpr auto kDeadline = seconds(5), kLeeway = seconds(1), kLateLeeway = seconds(4);
  constexpr auto kInterval = milliseconds(250);
  const TemporaryFolder folder;
  const Server server(TestServerOptions(folder.Path()));
  const Drip& drip = GetParam();
  const Context tls = ClientTls();
  RawConnection connection(drip.backend ? BackendPort(server) : MediaPort(server), "127.0.0.1",
                           drip.handshaken ? tls.get() : nullptr);
  ASSERT_TRUE(connection.handshaken);
  const auto open = connection.Drip(drip.bytes, kInterval);
  EXPECT_GT(open, kDeadline - kLeeway);
  EXPECT_LT(open, kDeadline + kLateLeeway);
}

INSTANTIATE_TEST_SUITE_P(Connections, Dripped, testing::ValuesIn(kDrips),
                         [](const auto& drip) { return std::string(drip.param.name); });

// A reply that the player is slow to take is still being written: the player's connection is in its request until
// then, so newcomers of its address that pass its share do not cut it, and the change it reports is not lost.
TEST(Slots, AReplyIsNeverCutWhileItIsWritten) {
  constexpr size_t kLargeReply = 8 * 1024 * 1024;
  constexpr int kSmallBuffer = 16 * 1024;
  const TemporaryFolder folder;
  ServerOptions options = TestServerOptions(folder.Path());
  options.connectionsPerAddress = 2;
  std::promise<void> answered;
  options.intercept = [&](std::string_view path, const auto&) {
    if (path == kBlockedPath) answered.set_value();
    return std::string(kLargeReply, 'r');
  };
  const Server server(options);
  const Context tls = ClientTls();

  RawConnection player(BackendPort(server), "127.0.0.1", tls.get(), kSmallBuffer);
  ASSERT_TRUE(player.Send(kRequest));
  answered.get_future().wait();
  std::this_thread::sleep_for(milliseconds(200));  // Until its reply fills what the sockets hold.
  const RawConnection first(BackendPort(server), "127.0.0.1", tls.get()),
      second(BackendPort(server), "127.0.0.1", tls.get());
  EXPECT_EQ(player.ReadReply(seconds(30)), Response::kOk);
}

// With every slot in a request, newcomers wait for one in turn, twice as many as there are slots; when one more comes,
// the longest waiter gives way to it.
TEST(Slots, NewcomersWaitInTurnAndTheLongestWaiterGivesWayPastTheQueue) {
  const TemporaryFolder folder;
  ServerOptions options = TestServerOptions(folder.Path());
  options.maxConnections = 2;
  std::promise<void> released;
  std::atomic<int> inRequest = 0;
  options.intercept = [&, waiting = released.get_future().share()](std::string_view path, const auto&) {
    if (path == kBlockedPath && ++inRequest == 1) waiting.wait();
    return std::string("served");
  };
  const Server server(options);
  const Context tls = ClientTls();
  const auto open = [&] { return std::make_unique<RawConnection>(BackendPort(server), "127.0.0.1", tls.get()); };

  std::vector<std::unique_ptr<RawConnection>> players;
  for (int player = 0; player < options.maxConnections; ++player) {
    players.push_back(open());
    ASSERT_TRUE(players.back()->Send(kRequest));
  }
  std::vector<std::future<int>> newcomers;
  for (int newcomer = 0; newcomer < 2 * options.maxConnections + 1; ++newcomer) {
    newcomers.push_back(std::async(std::launch::async, [&] {
      auto connection = open();
      return connection->handshaken && connection->Send(kRequest) ? connection->ReadReply(seconds(5)) : 0;
    }));
  }
  // Whichever came last, the one closed is the one that had waited longest, and it is closed before any is served.
  const auto deadline = std::chrono::steady_clock::now() + seconds(10);
  auto closed = newcomers.end();
  while (closed == newcomers.end() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(10));
    closed = std::ranges::find_if(newcomers, [](std::future<int>& newcomer) {
      return newcomer.wait_for(seconds(0)) == std::future_status::ready;
    });
  }
  ASSERT_NE(closed, newcomers.end());
  EXPECT_EQ(closed->get(), 0);

  released.set_value();
  for (auto& player : players) EXPECT_EQ(player->ReadReply(), Response::kOk);
  for (auto& newcomer : newcomers) {
    if (!newcomer.valid()) continue;
    EXPECT_EQ(newcomer.get(), Response::kOk);
  }
}

}  // namespace
}  // namespace brisquel::server

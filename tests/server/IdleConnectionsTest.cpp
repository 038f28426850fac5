#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/HttpsClient.h"
#include "support/SilentFlood.h"
#include "support/TemporaryFolder.h"
#include "support/TestServerOptions.h"

namespace brisquel::server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

// An idle connection gives way after a second, and is closed at five in any case: a player served sooner than this was
// given way to, and a loaded machine still has time to serve it.
constexpr auto kPlayerWaitsAtMost = seconds(4);
constexpr auto kIdleClosedWithin = seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr timeval kHandshakeWaitsAtMost{.tv_sec = 2};

sockaddr_in Address(const std::string& text, int port = 0) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, text.c_str(), &address.sin_addr);
  return address;
}

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) encoded += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
  return encoded;
}

// A TLS connection from one of the loopback addresses that says nothing once its handshake is done, unless asked to.
class SilentConnection {
 public:
  SilentConnection(SSL_CTX* context, const std::string& from, int port)
      : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _ssl(SSL_new(context)) {
    const sockaddr_in local = Address(from), server = Address("127.0.0.1", port);
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &kHandshakeWaitsAtMost, sizeof kHandshakeWaitsAtMost);
    handshaken = bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                 connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
                 SSL_set_fd(_ssl, _socket) == 1 && SSL_connect(_ssl) == 1;
  }
  SilentConnection(const SilentConnection&) = delete;
  ~SilentConnection() {
    SSL_free(_ssl);
    close(_socket);
  }

  // Sends a request and reads its whole reply; gives its status, or 0.
  int Ask(const Server& server, const std::string& endpoint, const std::vector<std::string>& fields) {
    const std::string payload = rules::AESManager(server.Settings().cipherKey).Encrypt(rules::JoinFields(fields));
    const std::string request =
        fmt::format("GET /api/{}.php?pValue={} HTTP/1.1\r\nHost: brisquel\r\n\r\n", endpoint, PercentEncoded(payload));
    if (SSL_write(_ssl, request.data(), static_cast<int>(request.size())) <= 0) return 0;
    std::string reply;
    char bytes[4096];
    size_t headersEnd = reply.npos;
    size_t length = 0;
    while (headersEnd == reply.npos || reply.size() < headersEnd + length) {
      const int read = SSL_read(_ssl, bytes, sizeof bytes);
      if (read <= 0) return 0;
      reply.append(bytes, read);
      headersEnd = reply.find("\r\n\r\n");
      const size_t field = reply.find("Content-Length: ");
      if (headersEnd != reply.npos && field != reply.npos) length = std::stoul(reply.substr(field + 16)) + 4;
    }
    return std::stoi(reply.substr(reply.find(' ') + 1));
  }

  // What the server sent after the handshake or the last reply is skipped.
  bool IsClosed() const {
    char bytes[4096];
    for (;;) {
      const ssize_t read = recv(_socket, bytes, sizeof bytes, MSG_DONTWAIT);
      if (read > 0) continue;
      return read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
  }

  bool handshaken = false;

 private:
  int _socket;
  SSL* _ssl;
};

bool WaitUntil(Clock::duration limit, const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

class IdleConnections : public testing::TestWithParam<Flood> {
 protected:
  IdleConnections() { SSL_CTX_set_min_proto_version(_context.get(), TLS1_2_VERSION); }

  // In the order opened, by address.
  std::map<std::string, std::vector<std::unique_ptr<SilentConnection>>> Open(const Flood& flood) {
    std::map<std::string, std::vector<std::unique_ptr<SilentConnection>>> opened;
    for (const std::string& address : flood.addresses) {
      for (int count = 0; count < flood.connectionsEach; ++count) {
        auto& connection = opened[address].emplace_back(
            std::make_unique<SilentConnection>(_context.get(), address, BackendPort(_server)));
        EXPECT_TRUE(connection->handshaken);
      }
    }
    return opened;
  }

  TemporaryFolder _folder;
  const ServerOptions _options = TestServerOptions(_folder.Path());
  Server _server{_options};
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
};

TEST_P(IdleConnections, GiveWayToAPlayerAndCloseWithinSeconds) {
  const auto opened = Open(GetParam());

  // Each address keeps its share, and what it has kept are the connections that it opened last.
  for (const auto& [address, connections] : opened) {
    SCOPED_TRACE(address);
    const auto open = [&] { return std::ranges::count_if(connections, [](auto& each) { return !each->IsClosed(); }); };
    EXPECT_TRUE(WaitUntil(seconds(1), [&] { return open() <= _options.connectionsPerAddress; }));
    const auto firstOpen = std::ranges::find_if(connections, [](auto& each) { return !each->IsClosed(); });
    EXPECT_TRUE(std::all_of(firstOpen, connections.end(), [](auto& each) { return !each->IsClosed(); }));
  }

  const auto start = Clock::now();
  auto player = ConnectTo(_server);
  const auto signedIn = SendOver(player, _server, "user/guestSignIn", {"", "N"});
  ASSERT_TRUE(signedIn);
  ASSERT_EQ(signedIn->status, 200);
  const std::string token = rules::SplitFields(signedIn->body).at(1);
  const auto played = SendOver(player, _server, "importTables/importByUser", {token, "player_status"});
  ASSERT_TRUE(played);
  EXPECT_EQ(played->status, 200);
  EXPECT_LT(Clock::now() - start, kPlayerWaitsAtMost);

  EXPECT_TRUE(WaitUntil(kIdleClosedWithin - (Clock::now() - start), [&] {
    return std::ranges::all_of(opened, [](const auto& entry) {
      return std::ranges::all_of(entry.second, [](auto& each) { return each->IsClosed(); });
    });
  }));
}

// From the player's own address, and from other addresses that together take every slot.
INSTANTIATE_TEST_SUITE_P(Floods, IdleConnections,
                         testing::Values(Flood{{"127.0.0.1"}, 300},
                                         Flood{{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}, 80}));

class WaitingRoom : public IdleConnections {};

// Every slot and waiting place is taken by a few addresses that never speak and come back at once, as many of them as
// the server holds at most: players from other addresses still sign in, each in its turn.
TEST_P(WaitingRoom, LetsInAPlayerOfAnotherAddress) {
  const Flood& flood = GetParam();
  ASSERT_EQ(flood.addresses.size() * flood.connectionsEach,
            static_cast<size_t>(_options.maxConnections * (1 + 2)));  // The slots, and twice as many waiting.
  const SilentFlood attack(BackendPort(_server), flood);
  // The server closes them for one another once they wait for slots.
  ASSERT_TRUE(WaitUntil(kIdleClosedWithin, [&] { return attack.Reopened() >= _options.maxConnections; }));

  constexpr int kPlayers = 5;
  for (const std::string& address : LoopbackAddresses(kPlayers, 200)) {
    SCOPED_TRACE(address);
    const auto start = Clock::now();
    SilentConnection player(_context.get(), address, BackendPort(_server));
    ASSERT_TRUE(player.handshaken);
    EXPECT_EQ(player.Ask(_server, "user/guestSignIn", {"", "N"}), 200);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    RecordProperty("waitedMs" + address, static_cast<int>(waited.count()));
    EXPECT_LT(waited, kPlayerWaitsAtMost);
  }
}

// Twelve addresses that hold their whole shares, and twice as many that hold half of theirs.
INSTANTIATE_TEST_SUITE_P(Floods, WaitingRoom,
                         testing::Values(Flood{LoopbackAddresses(12, 1), 64}, Flood{LoopbackAddresses(24, 1), 32}));

}  // namespace
}  // namespace brisquel::server

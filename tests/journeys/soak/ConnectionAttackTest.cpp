#include <algorithm>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "FirstDownload.h"
#include "driver/Journey.h"
#include "server/HttpsClient.h"
#include "support/RawConnection.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

using server::RawConnection;
using Clock = RawConnection::Clock;

constexpr auto kDripInterval = std::chrono::milliseconds(250);
constexpr auto kPlayerWaitsAtMost = std::chrono::seconds(20);
// How much longer than without the attack the player may take: the attack's threads share the machine.
constexpr int kSlowerAtMost = 3;
const std::string kEndlessChunk(64 * 1024, 'f');
constexpr int kLowestPriority = 19;

// In life an attack runs on machines of its own. Here its threads share the cores with the server and the player, and
// its TLS handshakes alone could take most of a loaded machine's: so they take what the others leave. The server's
// threads that answer the attack keep their priority, so what the attack costs the server still counts.
void LeaveTheCoresToOthers() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestPriority);
}

int Milliseconds(Clock::duration span) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

// Outside clients that try to hold the server's slots and memory from three addresses other than the player's, each
// on a thread of its own, until the attack ends: connections to the bundle port that drip a request, connections to
// the backend that drip a handshake, and TLS connections that send a header line that never ends.
class Attack {
 public:
  Attack(const server::Server& host, int drippers, int handshakes, int senders) {
    const int media = server::MediaPort(host), backend = server::BackendPort(host);
    _threads.emplace_back([=, this] { Drip(media, "127.0.0.2", drippers, "GET /media/x HTTP/1.1\r\n"); });
    _threads.emplace_back([=, this] { Drip(backend, "127.0.0.3", handshakes, RawConnection::ClientHello()); });
    for (int sender = 0; sender < senders; ++sender) _threads.emplace_back([=, this] { SendEndlessly(backend); });
  }
  ~Attack() {
    _over = true;
    for (std::jthread& thread : _threads) thread.join();
  }

  int closed() const { return _closed; }

 private:
  // Each connection sends the next of the bytes at each interval, and one that is closed is opened again.
  void Drip(int port, const std::string& from, int count, const std::string& bytes) {
    LeaveTheCoresToOthers();
    std::vector<std::unique_ptr<RawConnection>> connections(count);
    std::vector<size_t> sent(count);
    while (!_over) {
      for (int index = 0; index < count; ++index) {
        if (!connections[index] || !connections[index]->Send(bytes.substr(sent[index]++ % bytes.size(), 1))) {
          _closed += connections[index] != nullptr;
          connections[index] = std::make_unique<RawConnection>(port, from);
          sent[index] = 0;
        }
      }
      std::this_thread::sleep_for(kDripInterval);
    }
  }

  void SendEndlessly(int port) {
    LeaveTheCoresToOthers();
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    while (!_over) {
      RawConnection connection(port, "127.0.0.4", tls.get());
      connection.Send("GET / HTTP/1.1\r\nX-Filler: ");
      while (!_over && connection.Send(kEndlessChunk)) {
      }
      ++_closed;
    }
  }

  std::atomic<bool> _over = false;
  std::atomic<int> _closed = 0;
  std::vector<std::jthread> _threads;
};

// A real player signs in as a new guest, downloads every bundle and reaches the home screen while both ports are under
// attack, about as soon as without it.
// The bound is measured against the same journey without the attack, on the same machine at the same moment, so that
// a loaded machine or the sanitizers slow both alike.
TEST(ConnectionAttackSoak, LetsANewGuestSignInAndDownload) {
  Clock::duration unattacked{};
  {
    Journey game(PlayerKind::New);
    game.Tap("AcceptTermsButton");
    const auto start = Clock::now();
    DownloadAsANewGuest(game);
    unattacked = Clock::now() - start;
  }

  Journey game(PlayerKind::New);
  game.Tap("AcceptTermsButton");
  // As many drippers as the bundle port has slots, all from one address.
  const Attack attack(game.GetServer(), server::ServerOptions().maxConnections, ShortOrWhole(8, 64),
                      ShortOrWhole(2, 16));
  std::this_thread::sleep_for(std::chrono::seconds(1));

  const auto start = Clock::now();
  DownloadAsANewGuest(game);
  const Clock::duration attacked = Clock::now() - start;
  RecordProperty("unattackedMs", Milliseconds(unattacked));
  RecordProperty("attackedMs", Milliseconds(attacked));
  RecordProperty("attackersClosed", attack.closed());
  EXPECT_LT(attacked, std::max<Clock::duration>(kPlayerWaitsAtMost, kSlowerAtMost * unattacked));
  EXPECT_GT(attack.closed(), 0);
}

}  // namespace
}  // namespace brisquel

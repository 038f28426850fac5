#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/ConnectionThreads.h"

namespace brisquel::server {
namespace {

using Clock = std::chrono::steady_clock;

// Only a server that has stopped takes so long; each step waits for the event that it needs, not for a time.
constexpr auto kEventComesWithin = std::chrono::seconds(30);
constexpr int kPollMs = 10;

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + kEventComesWithin;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
  return true;
}

// One connection over loopback, served on a thread of the ConnectionThreads as the server serves one: it takes its
// slot, then makes a request and is answered only when the test says so, so that each step is known to be done.
class Connection {
 public:
  Connection(ConnectionThreads& threads, int listening) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    _client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    connect(_client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    _server = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    threads.Serve([this, &threads] { Run(threads); });
    _entered.get_future().wait();
  }
  Connection(const Connection&) = delete;
  ~Connection() {
    _step = Step::kEnd;
    _ended.get_future().wait();
    close(_client);
    close(_server);
  }

  // Its request begins, and waits for its answer.
  void Request() {
    _step = Step::kRequest;
    WaitUntil([this] { return _step == Step::kInRequest; });
  }
  void Answer() {
    _step = Step::kAnswer;
    WaitUntil([this] { return _step == Step::kAnswered; });
  }

  // The server has shut it, for another.
  bool IsClosed() const {
    char byte = 0;
    return recv(_client, &byte, 1, MSG_DONTWAIT) == 0;
  }

 private:
  enum class Step { kNone, kRequest, kInRequest, kAnswer, kAnswered, kEnd };

  void Run(ConnectionThreads& threads) {
    const bool entered = threads.Enter(_server);
    _entered.set_value();
    while (entered && _step != Step::kEnd) {
      if (_step == Step::kRequest && threads.RequestBegins()) _step = Step::kInRequest;
      if (_step == Step::kAnswer) {
        threads.Answered();
        _step = Step::kAnswered;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _ended.set_value();
  }

  int _client = -1, _server = -1;
  std::atomic<Step> _step = Step::kNone;
  std::promise<void> _entered, _ended;
};

// Each new connection from the address of a player with a share of two makes the longest idle other go, and one in a
// request never goes.
TEST(IdleConnection, GivesWayAndOneInARequestNeverDoes) {
  const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listening, SOMAXCONN), 0);
  ConnectionThreads threads({.perAddress = 2});
  {
    Connection player(threads, listening);
    player.Request();
    const Connection first(threads, listening), second(threads, listening);
    EXPECT_TRUE(WaitUntil([&] { return first.IsClosed(); }));
    player.Answer();

    // The player has waited less than the second since its answer, but more than the third.
    const Connection third(threads, listening);
    EXPECT_TRUE(WaitUntil([&] { return second.IsClosed(); }));
    const Connection fourth(threads, listening);
    EXPECT_TRUE(WaitUntil([&] { return player.IsClosed(); }));
    EXPECT_FALSE(third.IsClosed());
    EXPECT_FALSE(fourth.IsClosed());
  }
  threads.HangUp();
  threads.Join();
  close(listening);
}

}  // namespace
}  // namespace brisquel::server

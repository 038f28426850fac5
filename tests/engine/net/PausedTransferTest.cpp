#include <atomic>
#include <ctime>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/EngineTest.h"
#include "engine/net/Http.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// Far more than the kernel holds for a reader that takes nothing, so that only reading lets the whole reply through.
constexpr size_t kLargeBody = 32 << 20;
constexpr size_t kSmallBody = 1024;
constexpr auto kNap = 50ms;
constexpr auto kLongestPause = 20s;
constexpr auto kMeasuredPause = 1s;
// A game that waits on its sockets takes next to nothing of a core while paused.
constexpr double kMostOfACore = 0.1;

// Answers one request on a loopback port of its own: a body of the size, or only a head when the body is to stall,
// and counts what the kernel has taken of its reply. It closes once the reply is out, as a server may.
class OneReply {
 public:
  OneReply(size_t body, bool stalls) : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(_listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(_listener, 1);
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    _thread = std::jthread([=, this] { Serve(body, stalls); });
  }
  ~OneReply() {
    _over = true;
    // Ends an accept or a send that waits.
    shutdown(_listener, SHUT_RDWR);
    if (const int connection = _connection; connection >= 0) shutdown(connection, SHUT_RDWR);
    _thread.join();
    close(_listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/file", _port); }
  size_t Sent() const { return _sent; }
  // The kernel has taken the whole reply.
  bool IsOut() const { return _out; }

 private:
  void Serve(size_t body, bool stalls) {
    const int connection = accept(_listener, nullptr, nullptr);
    if (connection < 0) return;
    _connection = connection;
    if (_over) shutdown(connection, SHUT_RDWR);
    std::string request;
    for (char byte = 0; request.find("\r\n\r\n") == request.npos && recv(connection, &byte, 1, 0) == 1;) {
      request += byte;
    }
    const std::string reply = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", body) +
                              (stalls ? std::string() : std::string(body, 'b'));
    for (size_t at = 0; at < reply.size() && !_over;) {
      const ssize_t sent = send(connection, reply.data() + at, reply.size() - at, MSG_NOSIGNAL);
      if (sent <= 0) break;
      at += static_cast<size_t>(sent);
      _sent = at;
    }
    _out = _sent == reply.size();
    while (stalls && !_over) std::this_thread::sleep_for(kNap);
    close(connection);
  }

  int _listener;
  int _port = 0;
  std::atomic<int> _connection = -1;
  std::atomic<size_t> _sent = 0;
  std::atomic<bool> _out = false;
  std::atomic<bool> _over = false;
  std::jthread _thread;
};

double ThreadCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

class PausedTransfer : public EngineTest {
 protected:
  void Get(const OneReply& server) {
    Http::Get({.url = server.Url()}, [this](const HttpResponse& response) {
      ++_delivered;
      _body = response.body.size();
    });
  }

  int _delivered = 0;
  size_t _body = 0;
};

TEST_F(PausedTransfer, ARequestGoesOnWhileTheGameIsPausedAndItsCallbackWaitsForTheNextStep) {
  const OneReply server(kLargeBody, false);
  Get(server);
  const auto start = Stopwatch::now();
  while (!server.IsOut() && Stopwatch::now() - start < kLongestPause) Http::CarryOn(kNap);
  // Whatever came, the paused game ran nothing of its own.
  EXPECT_EQ(_delivered, 0);
  ASSERT_TRUE(server.IsOut()) << "the reply stood still at " << server.Sent() << " bytes while the game was paused";

  // A reply that came whole meanwhile is kept until the game steps again.
  Http::CarryOn(kNap);
  EXPECT_EQ(_delivered, 0);
  Step();
  EXPECT_EQ(_delivered, 1);
  EXPECT_EQ(_body, kLargeBody);
}

// Each way that a paused game may find its transfers, with nothing to read: none sent, a reply that has come whole
// from a server that has then closed while its callback waits, and a reply that has stalled.
TEST_F(PausedTransfer, WaitsOnItsTransfersWithoutSpinning) {
  struct Case {
    const char* name;
    bool sends;
    bool stalls;
  };
  for (const Case& given : {Case{"nothing sent", false, false}, Case{"a reply come whole", true, false},
                            Case{"a stalled reply", true, true}}) {
    SCOPED_TRACE(given.name);
    const OneReply server(kSmallBody, given.stalls);
    if (given.sends) Get(server);
    // The stalled reply's head is in, or the whole reply.
    for (const auto start = Stopwatch::now();
         given.sends && server.Sent() == 0 && Stopwatch::now() - start < kLongestPause;) {
      Http::CarryOn(kNap);
    }
    Http::CarryOn(kNap);
    const double cpuBefore = ThreadCpuSeconds();
    const auto start = Stopwatch::now();
    Http::CarryOn(std::chrono::duration_cast<std::chrono::milliseconds>(kMeasuredPause));
    const std::chrono::duration<double> paused = Stopwatch::now() - start;
    EXPECT_GE(paused, kMeasuredPause);
    EXPECT_LT(ThreadCpuSeconds() - cpuBefore, kMostOfACore * paused.count());
    EXPECT_EQ(_delivered, 0);
    Step();
    _delivered = 0;
  }
}

}  // namespace
}  // namespace brisquel

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "server/HttpsClient.h"
#include "support/RawConnection.h"
#include "support/SendQueues.h"
#include "support/ShapedLink.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"
#include "support/TestServerOptions.h"

namespace brisquel::server {
namespace {

using Clock = RawConnection::Clock;
using namespace std::chrono_literals;

constexpr size_t kLargeSize = 8 * 1024 * 1024;
// What a link of 512 kbit/s brings in half a minute.
constexpr size_t kMediumSize = 2 * 1024 * 1024;
constexpr size_t kSmallSize = 64 * 1024;
// The large bundle over a link of 512 kbit/s, with room for its framing and its losses.
constexpr auto kSlowestDownload = 240s;
// The namespace of a shaped link is the test's own, so any port is free there.
constexpr int kShapedPort = 8471;

// The bundle port with the server's own limits and patience, and bundles of a few sizes.
class BundleReplies : public testing::Test {
 protected:
  BundleReplies() {
    std::filesystem::create_directories(Options().bundlesFolder);
    for (const auto& [name, size] : {std::pair{"large", kLargeSize}, {"medium", kMediumSize}, {"small", kSmallSize}}) {
      std::ofstream(Options().bundlesFolder / name, std::ios::binary) << std::string(size, 'b');
    }
  }

  ServerOptions Options() const {
    ServerOptions options = TestServerOptions(_folder.Path());
    options.bundlesFolder = _folder.Path() / "bundles";
    return options;
  }

  static std::string Request(std::string_view bundle) {
    return fmt::format("GET /media/{} HTTP/1.1\r\nHost: brisquel\r\n\r\n", bundle);
  }

  TemporaryFolder _folder;
};

// Readers that each take a little of the largest bundle now and then, from a few addresses, as many as the server has
// slots: each keeps its reply going for hours.
class DripReaders {
 public:
  static constexpr int kAddresses = 4, kEach = 64, kReceiveBuffer = 2048;
  static constexpr size_t kDrip = 2896;
  static constexpr auto kDripInterval = 4500ms;
  // Long enough for the server to refill the small window as it is read.
  static constexpr auto kTakeWait = 20ms;

  DripReaders(int port, const std::string& request) {
    for (int reader = 0; reader < kAddresses * kEach; ++reader) {
      _readers.push_back(std::make_unique<RawConnection>(port, Address(reader % kAddresses), nullptr, kReceiveBuffer));
      _readers.back()->Send(request);
    }
    // Each has its slot once its reply has begun.
    for (const auto& reader : _readers) EXPECT_EQ(reader->Take(1, 10s), 1);
    _dripping = std::thread([this] {
      while (!_done) {
        for (const auto& reader : _readers) reader->Take(kDrip, kTakeWait);
        for (const auto until = Clock::now() + kDripInterval; !_done && Clock::now() < until;) {
          std::this_thread::sleep_for(50ms);
        }
      }
    });
  }
  ~DripReaders() {
    _done = true;
    _dripping.join();
  }

  static std::string Address(int index) { return fmt::format("127.0.0.{}", 10 + index); }

 private:
  std::vector<std::unique_ptr<RawConnection>> _readers;
  std::atomic<bool> _done = false;
  std::thread _dripping;
};

// However few bytes the other addresses take to keep their slots, an address that asks gets its share; one that holds
// its share already is told when to come again.
TEST_F(BundleReplies, AddressesThatHoldEverySlotLeaveAnotherItsShare) {
  const Server server(Options());
  const DripReaders attack(MediaPort(server), Request("large"));

  RawConnection newcomer(MediaPort(server), "127.0.0.50");
  ASSERT_TRUE(newcomer.Send(Request("small")));
  EXPECT_EQ(newcomer.ReadReply(15s), 200) << "a fifth address got no bundle";

  // The address that gave way may take the slot that the newcomer left; each of the others holds its share.
  int toldToComeAgain = 0;
  for (int address = 0; address < DripReaders::kAddresses; ++address) {
    RawConnection more(MediaPort(server), DripReaders::Address(address));
    ASSERT_TRUE(more.Send(Request("small")));
    std::string reply;
    more.Take(4096, 15s, &reply);
    if (!reply.starts_with("HTTP/1.1 503")) continue;
    EXPECT_THAT(reply, testing::HasSubstr("Retry-After: "));
    ++toldToComeAgain;
  }
  EXPECT_GE(toldToComeAgain, DripReaders::kAddresses - 1);
}

// Readers that stop for seconds, as a client limiting its rate does, or whose kernel opens its shut window only once
// much of it is free, keep their reply: a reply goes on while its peer takes any of it within the send span.
TEST_F(BundleReplies, ReadersThatPauseAreServed) {
  struct Reader {
    const char* name;
    int receiveBuffer;  // 0 leaves the kernel's own, which grows as it is read.
    size_t step;
    Clock::duration pause;
    size_t leastTaken;
  };
  constexpr auto kReading = 25s;
  const Reader readers[] = {
      {"bursts of 256 KB, 8 s apart", 64 * 1024, 256 * 1024, 8s, 3 * 256 * 1024},
      {"8 KB/s with the kernel's own receive buffer", 0, 1024, 125ms, 150 * 1024},
  };
  const Server server(Options());
  std::vector<std::thread> threads;
  for (const Reader& reader : readers) {
    threads.emplace_back([&server, &reader, kReading] {
      RawConnection connection(MediaPort(server), "127.0.0.1", nullptr, reader.receiveBuffer);
      ASSERT_TRUE(connection.Send(Request("large")));
      size_t taken = 0;
      for (const auto end = Clock::now() + kReading; Clock::now() < end;) {
        const ssize_t step = connection.Take(reader.step, 10s);
        ASSERT_GE(step, 0) << reader.name << ": cut after " << taken << " bytes";
        taken += static_cast<size_t>(step);
        std::this_thread::sleep_for(reader.pause);
      }
      EXPECT_GE(taken, reader.leastTaken) << reader.name;
    });
  }
  for (std::thread& thread : threads) thread.join();
}

// curl --limit-rate, a client that reads in bursts and then sleeps until its average falls to the rate, is served to
// the last byte. What the kernels hold on both sides comes at once, so a bundle must be larger than that for the
// server to wait on the reader at all. The short form takes half a minute at two rates, the whole one ten at five.
TEST_F(BundleReplies, ARateLimitedCurlGetsTheWholeBundleSoak) {
  struct Rate {
    int kilobytes;
    bool inShortForm;
  };
  constexpr size_t kShortFormSize = 4 * 1024 * 1024;
  const bool whole = ShortOrWhole(0, 1);
  const size_t size = whole ? kLargeSize : kShortFormSize;
  const Server server(Options());
  std::vector<std::thread> downloads;
  // At 16 KB/s, curl reads what the kernels hold and what they refill meanwhile, 1.5 MB or more at once, and then
  // sleeps for about 100 s with its window shut, longer than the send span: its reply waits while its kernel answers.
  for (const Rate rate : {Rate{16, false}, {64, true}, {128, true}, {256, false}, {512, false}}) {
    if (!whole && !rate.inShortForm) continue;
    downloads.emplace_back([&, rate] {
      const std::string bundle = fmt::format("at-{}k", rate.kilobytes);
      std::ofstream(Options().bundlesFolder / bundle, std::ios::binary) << std::string(size, 'b');
      // Three times its time before curl gives up, so that only the server can end it early.
      const auto most = 3 * size / (size_t(rate.kilobytes) * 1024);
      const std::string command = fmt::format(
          "curl --silent --output /dev/null --write-out '%{{http_code}} %{{size_download}}' "
          "--limit-rate {}k --max-time {} http://127.0.0.1:{}/media/{}",
          rate.kilobytes, most, MediaPort(server), bundle);
      std::unique_ptr<FILE, decltype(&pclose)> curl(popen(command.c_str(), "r"), pclose);
      ASSERT_TRUE(curl) << command;
      char said[64] = {};
      const size_t length = fread(said, 1, sizeof(said) - 1, curl.get());
      const int ended = pclose(curl.release());
      EXPECT_EQ(std::string(said, length), fmt::format("200 {}", size)) << "at " << rate.kilobytes << " KB/s";
      EXPECT_EQ(ended, 0) << "at " << rate.kilobytes << " KB/s, curl ended with " << WEXITSTATUS(ended);
    });
  }
  for (std::thread& download : downloads) download.join();
}

// A crowded mobile link queues seconds of what it brings, while what the player sends goes freely: the kernel's resend
// timer then stands longer than a short stall wait.
// The short form takes half a minute, the whole one more than two.
TEST_F(BundleReplies, ASlowLinkWithADeepQueueGetsTheWholeBundleSoak) {
  const char* bundle = ShortOrWhole(0, 1) ? "large" : "medium";
  int status = 0;
  const bool shaped = OnShapedLink(
      "512kbit",
      [&] {
        ServerOptions options = Options();
        options.mediaPort = kShapedPort;
        const Server server(options);
        RawConnection player(MediaPort(server));
        ASSERT_TRUE(player.Send(Request(bundle)));
        status = player.ReadReply(kSlowestDownload);
      },
      kDeepQueue, FromPort(kShapedPort));
  ASSERT_TRUE(shaped) << kNoShapedLink;
  EXPECT_EQ(status, 200);
}

// A reader whose phone has gone out of reach answers nothing: its reply ends within the send span of its last answer,
// whether it had paused with its window shut or was reading, with bytes on their way, and leaves nothing in the kernel.
TEST_F(BundleReplies, AReaderThatIsGoneIsClosedAndLeavesNothingInTheKernel) {
  constexpr int kSendSeconds = 3;
  constexpr int kReceiveBuffer = 64 * 1024;
  constexpr size_t kSip = 16 * 1024;
  constexpr auto kSipWait = 50ms;
  // Long enough for the paused reader's window to fill at the link's rate.
  constexpr auto kBeforeGone = 3s;
  // The span, and two of the kernel's probes of a shut window, with room to spare on a loaded machine.
  constexpr auto kClosedWithin = 30s;
  for (const bool reading : {false, true}) {
    const char* row = reading ? "reading" : "paused";
    bool closed = false;
    const bool shaped = OnShapedLink("512kbit", [&] {
      ServerOptions options = Options();
      options.mediaPort = kShapedPort;
      options.sendSeconds = kSendSeconds;
      const Server server(options);
      RawConnection reader(MediaPort(server), "127.0.0.1", nullptr, kReceiveBuffer);
      ASSERT_TRUE(reader.Send(Request("large")));
      for (const auto until = Clock::now() + kBeforeGone; Clock::now() < until;) {
        if (reading) {
          reader.Take(kSip, kSipWait);
        } else {
          std::this_thread::sleep_for(kSipWait);
        }
      }
      ASSERT_GT(SendQueueBytes(kShapedPort), 0u) << row;
      ASSERT_TRUE(FreezeTheLink());
      for (const auto until = Clock::now() + kClosedWithin; !closed && Clock::now() < until;) {
        std::this_thread::sleep_for(kSipWait);
        closed = SendQueueBytes(kShapedPort) == 0;
      }
    });
    ASSERT_TRUE(shaped) << kNoShapedLink;
    EXPECT_TRUE(closed) << row << ": the server still holds the reply of a reader that is gone";
  }
}

}  // namespace
}  // namespace brisquel::server

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "FirstDownload.h"
#include "driver/Journey.h"
#include "engine/net/Http.h"
#include "server/HttpsClient.h"
#include "support/MemoryRise.h"
#include "support/RawConnection.h"
#include "support/ShapedLink.h"
#include "support/SilentFlood.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

using server::RawConnection;
using Clock = RawConnection::Clock;

constexpr int kAttackAddresses = 4;
// Below the bundle port's slots, so that the player waits for none: the backend's waiting room is the one flooded.
constexpr int kUnreadEach = 32;
// The smallest receive buffer the kernel allows, so that the server's replies to the attack wait unread.
constexpr int kLeastReceiveBuffer = 1;
constexpr auto kUnreadRenewed = std::chrono::seconds(30);
// Each thread of the attack acts at most once a step: a request for ranges goes out at each.
constexpr auto kAttackStep = std::chrono::seconds(1);
constexpr int kRangesAsked = 20;
constexpr size_t kReplyHeadAtMost = 1024;
// What the download and the attacks may add to the game's memory: the server's budget under slow readers.
constexpr double kAttackMegabytes = 150;
// Silent connections to the backend, from as many addresses, that hold every slot and waiting place that it has.
constexpr int kFloodAddresses = 12;
constexpr int kFloodEach = 64;
// Readers that keep their replies going as slowly as they can: from four more addresses, 64 each, they ask for the
// largest bundle with a small receive buffer and take two segments of a 1,500-byte link every 4.5 s.
constexpr int kDripAddresses = 4;
constexpr int kDripEach = 64;
constexpr int kDripReceiveBuffer = 2048;
constexpr size_t kDripBytes = 2896;
constexpr auto kDripInterval = std::chrono::milliseconds(4500);
// What one reader waits for its drip, so that one address's readers all take theirs well within the interval.
constexpr auto kDripWait = std::chrono::milliseconds(20);

// From addresses other than the player's, until it ends: requests for the largest bundle that are never read, made
// again now and then once the server has closed them, and requests that name the whole bundle many times over as
// ranges, of whose replies only the head is read.
class DownloadAttack {
 public:
  DownloadAttack(const server::Server& host, const std::string& bundle)
      : _request(fmt::format("GET /media/{} HTTP/1.1\r\nHost: brisquel\r\n", bundle)) {
    const int media = server::MediaPort(host);
    for (int address = 0; address < kAttackAddresses; ++address) {
      _threads.emplace_back([=, this] { LeaveUnread(media, fmt::format("127.0.0.{}", 20 + address)); });
    }
    for (int address = 0; address < kDripAddresses; ++address) {
      _threads.emplace_back([=, this] { Drip(media, fmt::format("127.0.0.{}", 40 + address)); });
    }
    _threads.emplace_back([=, this] { AskForRanges(media); });
  }
  ~DownloadAttack() {
    _over = true;
    for (std::jthread& thread : _threads) thread.join();
  }

  // The longest reply that a request for ranges was given, by its Content-Length.
  size_t longestReply() const { return _longestReply; }
  // How often the server closed a reader that dripped, which then asked again.
  int dripsClosed() const { return _dripsClosed; }

 private:
  void LeaveUnread(int port, const std::string& from) {
    std::vector<std::unique_ptr<RawConnection>> unread;
    while (!_over) {
      unread.clear();
      for (int request = 0; request < kUnreadEach; ++request) {
        unread.push_back(std::make_unique<RawConnection>(port, from, nullptr, kLeastReceiveBuffer));
        unread.back()->Send(_request + "\r\n");
      }
      for (const auto renewed = Clock::now() + kUnreadRenewed; !_over && Clock::now() < renewed;) {
        std::this_thread::sleep_for(kAttackStep);
      }
    }
  }

  // Each reader takes its drip in turn, once an interval; one that the server closed asks again at its next turn.
  void Drip(int port, const std::string& from) {
    std::vector<std::unique_ptr<RawConnection>> readers(kDripEach);
    while (!_over) {
      const auto next = Clock::now() + kDripInterval;
      for (auto& reader : readers) {
        if (reader && reader->Take(kDripBytes, kDripWait) >= 0) continue;
        _dripsClosed += reader != nullptr;
        reader = std::make_unique<RawConnection>(port, from, nullptr, kDripReceiveBuffer);
        reader->Send(_request + "\r\n");
      }
      while (!_over && Clock::now() < next)
        std::this_thread::sleep_for(std::min<Clock::duration>(kAttackStep, next - Clock::now()));
    }
  }

  void AskForRanges(int port) {
    std::string ranges = "Range: bytes=0-";
    for (int range = 1; range < kRangesAsked; ++range) ranges += ",0-";
    constexpr std::string_view kLength = "Content-Length: ";
    while (!_over) {
      RawConnection connection(port, "127.0.0.30", nullptr, kLeastReceiveBuffer);
      connection.Send(_request + ranges + "\r\n\r\n");
      std::string head;
      connection.Take(kReplyHeadAtMost, RawConnection::kWait, &head);
      if (const size_t field = head.find(kLength); field != head.npos) {
        _longestReply = std::max<size_t>(_longestReply, std::stoull(head.substr(field + kLength.size())));
      }
      std::this_thread::sleep_for(kAttackStep);
    }
  }

  const std::string _request;
  std::atomic<bool> _over = false;
  std::atomic<size_t> _longestReply = 0;
  std::atomic<int> _dripsClosed = 0;
  std::vector<std::jthread> _threads;
};

// The player's slow link: shaped by the kernel, or by the game itself, whose requests then take their replies no faster
// than the link would.
enum class Link { Kernel, GamesOwnPace };

std::string LinkName(const testing::TestParamInfo<Link>& link) {
  return link.param == Link::Kernel ? "ShapedByTheKernel" : "PacedByTheGame";
}

constexpr long kBytesPerKilobit = 1000 / 8;

// Runs the action with the player on a link of so many kbit/s.
void OnSlowLink(Link link, long kilobits, const std::function<void()>& action) {
  if (link == Link::Kernel) {
    ASSERT_TRUE(OnShapedLink(fmt::format("{}kbit", kilobits), action, kDeepQueue)) << kNoShapedLink;
    return;
  }
  struct Paced {
    explicit Paced(long bytesPerSecond) { Http::SetReceiveRate(bytesPerSecond); }
    ~Paced() { Http::SetReceiveRate(0); }
  } paced(kilobits * kBytesPerKilobit);
  action();
}

uintmax_t BytesOfAllBundles() {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(server::ServerOptions().bundlesFolder)) {
    bytes += entry.file_size();
  }
  return bytes;
}

class SlowLinkSoak : public testing::TestWithParam<Link> {};

// A new guest on a slow link with a deep queue signs in, downloads every bundle and reaches the home screen, while
// others ask the bundle port for more than it holds or keep its replies going as slowly as they can, and fill the
// backend's waiting room, from start to end. The game's window is hidden for a while once the largest bundle is on its
// way, and that bundle must come at its first asking: 512 kbit/s with the window hidden for 30 s in the whole form.
TEST_P(SlowLinkSoak, ANewGuestDownloadsEveryBundleWithItsWindowHiddenAWhileUnderMemoryRangeDripAndWaitingRoomAttacks) {
  const std::string bundle = LargestBundle();
  const long kilobits = ShortOrWhole(32'000, 512);
  const auto hidden = std::chrono::seconds(ShortOrWhole(5, 30));
  // Twice the link's time for every bundle, and the time hidden.
  const auto patience = static_cast<float>(2 * BytesOfAllBundles() / (kilobits * kBytesPerKilobit) + hidden.count());
  size_t longestReply = 0;
  int reopened = 0, dripsClosed = 0, largestAsked = 0;
  double megabytes = 0;
  std::chrono::duration<double> took{};
  OnSlowLink(GetParam(), kilobits, [&] {
    Journey game(PlayerKind::New);
    game.Tap("AcceptTermsButton");
    MemoryRise memory;
    const server::SilentFlood flood(server::BackendPort(game.GetServer()),
                                    {server::LoopbackAddresses(kFloodAddresses, 1), kFloodEach});
    const DownloadAttack attack(game.GetServer(), bundle);
    const Asks asks(bundle);
    const auto start = Clock::now();
    // As the program plays: frames on the wall clock, with the download going on between them.
    game.PlayInRealTime();
    DownloadAsANewGuest(game, [&] {
      game.WaitUntil([&] { return asks.Count() > 0; }, "the largest bundle to be asked for", patience);
      game.HideWindow(hidden);
      game.WaitFor("StartButton", patience);
      // The rest is played on the virtual clock, whose patience does not count the slow link's time.
      game.PlayInLockstep();
    });
    took = Clock::now() - start;
    largestAsked = asks.Count();
    longestReply = attack.longestReply();
    dripsClosed = attack.dripsClosed();
    reopened = flood.Reopened();
    megabytes = memory.Megabytes();
    // What came over the slow link is kept: once the day's first visit home is over, a restart, still under the
    // attacks, finds the save as it was.
    game.GoHome();
    game.RestartAndCompare();
  });
  RecordProperty("downloadSeconds", static_cast<int>(took.count()));
  RecordProperty("memoryRiseMegabytes", static_cast<int>(megabytes));
  RecordProperty("floodReopened", reopened);
  RecordProperty("dripsClosed", dripsClosed);
  RecordProperty("longestRangeReply", static_cast<int>(longestReply));
  RecordProperty("largestBundleAsked", largestAsked);
  EXPECT_EQ(largestAsked, 1) << "the largest bundle was cut, and asked for again";
  EXPECT_EQ(longestReply, std::filesystem::file_size(server::ServerOptions().bundlesFolder / bundle));
  EXPECT_GT(reopened, 0);
  EXPECT_LT(megabytes, kAttackMegabytes);
}

INSTANTIATE_TEST_SUITE_P(Links, SlowLinkSoak, testing::Values(Link::Kernel, Link::GamesOwnPace), LinkName);

}  // namespace
}  // namespace brisquel

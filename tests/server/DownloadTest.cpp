#include <algorithm>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "server/HttpsClient.h"
#include "support/ProcessStatus.h"
#include "support/RawConnection.h"
#include "support/SendQueues.h"
#include "support/TemporaryFolder.h"
#include "support/TestServerOptions.h"

namespace brisquel::server {
namespace {

using Clock = RawConnection::Clock;

constexpr size_t kBundleSize = 8 * 1024 * 1024;
constexpr int kReceiveBuffer = 16 * 1024;
// These readers are judged sooner than by the server's own send wait.
constexpr int kSendSeconds = 3;
// Past that wait, with room to spare on a loaded machine.
constexpr auto kLongerThanAStall = std::chrono::seconds(12);
constexpr auto kResetWait = std::chrono::seconds(30);

std::string WholeFileTimes(int count) {
  std::string ranges = "bytes=0-";
  for (int range = 1; range < count; ++range) ranges += ",0-";
  return ranges;
}

class Downloads : public testing::Test {
 protected:
  Downloads() {
    std::filesystem::create_directories(Options().bundlesFolder);
    std::string bytes(kBundleSize, '\0');
    for (size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<char>(index * 7 % 251);
    std::ofstream(Options().bundlesFolder / "large", std::ios::binary) << bytes;
    _bundle = std::move(bytes);
  }

  ServerOptions Options() const {
    ServerOptions options = TestServerOptions(_folder.Path());
    options.bundlesFolder = _folder.Path() / "bundles";
    options.sendSeconds = kSendSeconds;
    return options;
  }

  httplib::Client Media() const {
    const std::string& url = _server.Settings().mediaUrl;
    return httplib::Client(url.substr(0, url.rfind("/media/")));
  }

  // Asks for the bundle with a small receive buffer and takes the first bytes of the reply, which come once the
  // server has begun it. A stray byte after the request is left unread, so that the server's close resets the
  // connection at once, before what it had sent is read.
  std::unique_ptr<RawConnection> Begin(const std::string& from = "127.0.0.1", bool resets = true) const {
    auto connection = std::make_unique<RawConnection>(MediaPort(_server), from, nullptr, kReceiveBuffer);
    EXPECT_TRUE(connection->Send("GET /media/large HTTP/1.1\r\nHost: brisquel\r\n\r\n"));
    EXPECT_GT(connection->Take(1), 0);
    if (resets) {
      EXPECT_TRUE(connection->Send("x"));
    }
    return connection;
  }

  TemporaryFolder _folder;
  Server _server{Options()};
  std::string _bundle;
};

// The game never asks for ranges: each reply is the whole file, however many ranges a request names.
TEST_F(Downloads, IgnoresRanges) {
  auto client = Media();
  // Each "0-" is the whole file again; the last fills a header line to near its bound.
  for (const std::string& ranges :
       {std::string("bytes=0-9"), std::string("bytes=100-"), WholeFileTimes(20), WholeFileTimes(2600)}) {
    const auto reply = client.Get("/media/large", {{"Range", ranges}});
    ASSERT_TRUE(reply) << ranges.substr(0, 20);
    EXPECT_EQ(reply->status, 200) << ranges.substr(0, 20);
    EXPECT_TRUE(reply->body == _bundle) << ranges.substr(0, 20) << ": " << reply->body.size() << " bytes";
  }
}

// Each download holds a piece of its file, not the whole: memory follows the bundles, not the readers.
TEST_F(Downloads, ManyUnreadDownloadsHoldLittleMemory) {
  constexpr int kReaders = 48, kAddresses = 4;
  constexpr double kMostGrowthMegabytes = 64;
  const double before = StatusMegabytes("VmRSS:");
  std::vector<std::unique_ptr<RawConnection>> readers;
  for (int reader = 0; reader < kReaders; ++reader) {
    readers.push_back(Begin("127.0.0." + std::to_string(10 + reader % kAddresses)));
  }
  EXPECT_LT(StatusMegabytes("VmRSS:") - before, kMostGrowthMegabytes);
}

// A link of 64 kbit/s takes 8 KB a second, far too little to drain the kernel's buffer of several MB in a stall wait.
TEST_F(Downloads, AReaderOfEightKilobytesASecondIsServedPastAStall) {
  constexpr size_t kSip = 1024;
  constexpr auto kSipInterval = std::chrono::milliseconds(125);
  const auto reader = Begin();
  size_t taken = 0;
  for (const auto end = Clock::now() + kLongerThanAStall; Clock::now() < end;) {
    const ssize_t sip = reader->Take(kSip, kSipInterval);
    ASSERT_GE(sip, 0) << "cut after " << taken << " bytes";
    taken += static_cast<size_t>(sip);
    std::this_thread::sleep_for(kSipInterval);
  }
  EXPECT_GT(taken, kSip);
}

// A reply that cannot be sent whole is cut, never sent with other bytes or as if whole.
TEST_F(Downloads, ABundleCutShortWhileItIsSentEndsTheConnection) {
  const auto reader = Begin("127.0.0.1", false);
  std::filesystem::resize_file(Options().bundlesFolder / "large", 0);
  size_t taken = 0;
  for (ssize_t sip = 0; sip >= 0 && taken <= kBundleSize; sip = reader->Take(kBundleSize, kResetWait)) {
    taken += static_cast<size_t>(sip);
  }
  EXPECT_LT(taken, kBundleSize);
}

// What the kernel holds to send a reader that has stopped is little, so that many such readers cost little of the
// kernel's memory: whether they took nothing, or took a burst at the speed of a fast link before they paused, which
// would have grown their room to send.
TEST_F(Downloads, ReadersThatHaveStoppedHoldLittleOfTheKernel) {
  struct Readers {
    const char* name;
    int receiveBuffer;
    size_t burst;
    uint64_t mostEach;  // Left to grow with the burst, the room to send would hold 4 MB.
  };
  constexpr int kReaders = 32;
  constexpr uint64_t kMegabyte = 1024 * 1024;
  constexpr auto kSettle = std::chrono::seconds(1);
  for (const Readers kind : {Readers{"taking nothing", kReceiveBuffer, 0, kMegabyte},
                             {"after a burst", 1024 * 1024, 2 * kMegabyte, 2 * kMegabyte}}) {
    // What the port holds already: the readers of the row before, or sockets that another test left on the port.
    const uint64_t before = SendQueueBytes(MediaPort(_server));
    std::vector<std::unique_ptr<RawConnection>> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
      readers.push_back(std::make_unique<RawConnection>(MediaPort(_server), "127.0.0.1", nullptr, kind.receiveBuffer));
      ASSERT_TRUE(readers.back()->Send("GET /media/large HTTP/1.1\r\nHost: brisquel\r\n\r\n"));
    }
    for (const auto& reader : readers) {
      for (size_t taken = 0; taken < kind.burst;) {
        const ssize_t taking = reader->Take(kind.burst - taken);
        ASSERT_GT(taking, 0) << kind.name;
        taken += static_cast<size_t>(taking);
      }
    }
    std::this_thread::sleep_for(kSettle);
    const uint64_t after = SendQueueBytes(MediaPort(_server));
    EXPECT_LT(after - std::min(after, before), kReaders * kind.mostEach) << kind.name << ", " << before << " before";
  }
}

// A reader that pauses with its window shut, while its kernel answers for it, is waited for however long it pauses: a
// client that limits its rate sleeps for minutes between its bursts.
TEST_F(Downloads, AReaderThatPausesFarPastTheSendWaitIsServedWhole) {
  RawConnection reader(MediaPort(_server), "127.0.0.1", nullptr, kReceiveBuffer);
  ASSERT_TRUE(reader.Send("GET /media/large HTTP/1.1\r\nHost: brisquel\r\n\r\n"));
  std::this_thread::sleep_for(kLongerThanAStall);
  std::string reply;
  EXPECT_EQ(reader.ReadReply(kResetWait, &reply), 200);
  EXPECT_TRUE(reply.ends_with(_bundle)) << reply.size() << " bytes";
}

}  // namespace
}  // namespace brisquel::server

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "engine/base/Error.h"
#include "rules/wire/Wire.h"
#include "server/HttpsClient.h"
#include "support/ProcessStatus.h"
#include "support/RawConnection.h"
#include "support/SendQueues.h"
#include "support/ShapedLink.h"
#include "support/SocketMemory.h"
#include "support/TemporaryFolder.h"
#include "support/TestServerOptions.h"

namespace brisquel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kSlowLink[] = "1mbit";
constexpr double kSlowLinkBytesASecond = 1'000'000 / 8.0;
// What the link's own framing and the rate limiter's bursts leave of its rate.
constexpr double kLinkOverhead = 1.25;
constexpr int kSlowReaders = 256, kReaderAddresses = 4;
constexpr int kReceiveBuffer = 4096;
constexpr size_t kSip = 1024;
constexpr auto kReading = std::chrono::seconds(4);
constexpr auto kServerStartsWithin = std::chrono::seconds(60);
// Long enough for the kernel to fill what it will hold for a reader that takes nothing.
constexpr auto kSettle = std::chrono::seconds(2);
constexpr double kMostKernelMegabytes = 256;

struct Bundle {
  std::string name;
  size_t size = 0;
};

Bundle LargestBundle() {
  Bundle largest;
  for (const auto& entry : std::filesystem::directory_iterator(server::ProgramFolder() / "content" / "bundles")) {
    if (entry.path().has_extension() || entry.file_size() <= largest.size) continue;
    largest = {entry.path().filename(), entry.file_size()};
  }
  return largest;
}

void TimeABundleOverASlowLink(const Bundle& bundle) {
  double seconds = 0;
  size_t received = 0;
  const bool shaped = OnShapedLink(kSlowLink, [&] {
    const TemporaryFolder folder;
    const server::Server host(TestServerOptions(folder.Path()));
    const std::string& url = host.Settings().mediaUrl;
    httplib::Client client(url.substr(0, url.rfind("/media/")));
    client.set_read_timeout(std::chrono::minutes(10));
    seconds = Milliseconds([&] {
                if (const auto reply = client.Get("/media/" + bundle.name)) received = reply->body.size();
              }) /
              1000;
  });
  if (!shaped) {
    fmt::print("  (no network namespace or no tc here: the download over a shaped link is not timed)\n");
    return;
  }
  ReportAtMost(fmt::format("largest bundle ({:.1f} MB) over a link of 1 Mbit/s", bundle.size / 1e6), seconds,
               bundle.size / kSlowLinkBytesASecond * kLinkOverhead, "s");
  ReportAtMost("bytes of it missing", static_cast<double>(bundle.size - received), 0, "B");
}

// A brisquel-server of its own, so that its memory is its alone.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataFolder) {
    const std::string program = server::ProgramFolder() / "brisquel-server";
    const std::string folder = dataFolder;
    std::vector<const char*> arguments{program.c_str(), "--data-dir", folder.c_str(), "--port", "0", nullptr};
    // Its start line would come between the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawn(&_pid, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) throw Error("cannot start {}", program);
    const auto settings = dataFolder / "client-settings.json";
    for (const auto end = Clock::now() + kServerStartsWithin; !std::filesystem::exists(settings);) {
      if (Clock::now() > end) throw Error("the server did not start");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string media = nlohmann::json::parse(std::ifstream(settings)).at("mediaUrl");
    _mediaPort = std::stoi(rules::SplitFields(rules::SplitFields(media, ":").back(), "/").front());
  }
  ~ServerProcess() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int MediaPort() const { return _mediaPort; }
  // A field of its /proc status, as StatusMegabytes reads it.
  double Megabytes(std::string_view field) const { return StatusMegabytes(field, std::to_string(_pid)); }

 private:
  pid_t _pid = 0;
  int _mediaPort = 0;
};

using Readers = std::vector<std::unique_ptr<server::RawConnection>>;

// Readers from a few addresses that each ask for the bundle, with a receive buffer of that size, or the kernel's own.
Readers AskFromFewAddresses(const ServerProcess& host, const Bundle& bundle, int receiveBuffer) {
  const std::string request = fmt::format("GET /media/{} HTTP/1.1\r\nHost: brisquel\r\n\r\n", bundle.name);
  Readers readers;
  for (int reader = 0; reader < kSlowReaders; ++reader) {
    const std::string from = fmt::format("127.0.0.{}", 10 + reader % kReaderAddresses);
    readers.push_back(std::make_unique<server::RawConnection>(host.MediaPort(), from, nullptr, receiveBuffer));
    readers.back()->Send(request);
  }
  return readers;
}

// Readers that each take the largest bundle a little at a time.
void MemoryUnderSlowReaders(const Bundle& bundle) {
  const TemporaryFolder folder;
  const ServerProcess host(folder.Path());
  {
    const Readers readers = AskFromFewAddresses(host, bundle, kReceiveBuffer);
    for (const auto end = Clock::now() + kReading; Clock::now() < end;) {
      for (const auto& reader : readers) reader->Take(kSip, std::chrono::milliseconds(1));
    }
    ReportAtMost("peak resident memory of the server, 256 slow readers", host.Megabytes("VmHWM:"), 150, "MB");
    // A server run under a limit of its address space must still make a thread for each.
    ReportAtMost("peak address space of the server, 256 slow readers", host.Megabytes("VmPeak:"), 4096, "MB");
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  ReportAtMost("resident memory of the server once they have gone", host.Megabytes("VmRSS:"), 64, "MB");
}

// Readers that never read a byte of the largest bundle, with the kernel's own receive buffers: what the kernel holds
// for them is outside the server's own memory.
void KernelMemoryUnderReadersThatTakeNothing(const Bundle& bundle) {
  const TemporaryFolder folder;
  const ServerProcess host(folder.Path());
  const Readers readers = AskFromFewAddresses(host, bundle, 0);
  std::this_thread::sleep_for(kSettle);
  ReportAtMost("kernel memory for 256 readers that take nothing, both ends", SocketMemoryBytes(host.MediaPort()) / 1e6,
               kMostKernelMegabytes, "MB");
  ReportAtMost("of it, bytes that the server's side holds to send", SendQueueBytes(host.MediaPort()) / 1e6,
               kMostKernelMegabytes, "MB");
}

const Benchmark kDownloads("server downloads", [] {
  const Bundle largest = LargestBundle();
  MemoryUnderSlowReaders(largest);
  KernelMemoryUnderReadersThatTakeNothing(largest);
  TimeABundleOverASlowLink(largest);
});

}  // namespace
}  // namespace brisquel

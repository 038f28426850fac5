/*
 * Compares two services with what they cost at the least: a sync of the save file with a plain
 * durable write, and requests to a server in this process with a few milliseconds or frames. The
 * save and the link are separate benchmarks, each with a temporary folder of its own.
 */
#include <thread>

#include <fcntl.h>

#include "bench/Bench.h"
#include "core/Settings.h"
#include "core/link/NetworkManager.h"
#include "core/link/ServerLink.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/KeyValueFile.h"
#include "server/Server.h"
#include "support/TemporaryFolder.h"
#include "support/TestServerOptions.h"

namespace brisquel {
namespace {

constexpr int kSamples = 200;
constexpr int kSaveKeys = 1000;
constexpr size_t kValueBytes = 480;
constexpr int kChainLength = 41;

void BareWrite(const std::filesystem::path& file, const std::string& bytes) {
  const auto aside = WithSuffix(file, ".new");
  const Descriptor output(open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR));
  // The flush comes before the rename, so the final name is not given to a file whose bytes have
  // yet to reach the disk.
  if (write(output.Number(), bytes.data(), bytes.size()) < 0 || fsync(output.Number()) != 0)
    throw Error("cannot write");
  std::filesystem::rename(aside, file);
}

const Benchmark kSave("save", [] {
  const TemporaryFolder folder;
  Disk disk;
  KeyValueFile save(folder.Path() / "Save.data", disk);
  // 1000 values of 480 bytes make 480,000 bytes, and the keys bring the file to about 500 KB.
  for (int key = 0; key < kSaveKeys; ++key) save.Set(fmt::format("some.key.{}", key), std::string(kValueBytes, 'x'));
  save.Sync();
  const std::string bytes = disk.Read(folder.Path() / "Save.data").value();

  std::vector<double> synced, bare;
  for (int sample = 0; sample < kSamples; ++sample) {
    // A new value for each sample, so that every sync has a change to write.
    save.Set("counter", std::to_string(sample));
    synced.push_back(Milliseconds([&] { save.Sync(); }));
    // Taken in turn with the sync, so that a slow spell of the disk weighs on both medians. A bare
    // median of 4 ms allows the sync 8 ms.
    bare.push_back(Milliseconds([&] { BareWrite(folder.Path() / "bare", bytes); }));
  }
  ReportAtMost("sync of a 500 KB save, median", Median(synced), 1.5 * Median(bare) + 2, "ms");
});

// Sends that many requests, each from the reply to the last.
void SendChain(int& left) {
  // The callback keeps a reference to the counter, which must therefore outlive the last reply.
  // Starting from 41, the 41st reply brings it to 0 and sends nothing more; a chain that breaks
  // off leaves it above 0, which RequireAnswered turns into an error.
  const ReplyCallback next(kNoScreen, [&left](const Reply&) {
    if (--left > 0) SendChain(left);
  });
  NetworkManager::ServerRequest("/api/status/setPlayerDateChange.php?pValue=", {}, next, {}, false);
}

void RequireAnswered(int left) {
  if (left > 0) throw Error("a request was refused");
}

const Benchmark kLink("link", [] {
  // Declared first and so destroyed last, after the server and the engine that use the folder.
  const TemporaryFolder folder;
  const server::Server server(TestServerOptions(folder.Path()));
  Engine engine({.dataFolder = folder.Path()});
  const auto& link = server.Settings();
  Shared<Settings>() = {link.backendUrl, link.mediaUrl, link.cipherKey, link.pinnedKey};

  // In this pace one engine step has to bring the reply, as the check right after each step
  // demands.
  Http::SetPace(Http::Pace::Lockstep);
  // The sign-in goes first, since its reply supplies the token that is saved for later requests.
  Shared<ServerLink>().Begin(
      {.form = ApiRequest::Form::SignIn,
       .path = "/api/user/guestSignIn.php?pValue=",
       .fields = {"", "N"},
       .onSuccess = ReplyCallback(kNoScreen, [](const Reply& reply) { NetworkManager::SaveJwt(reply[1]); }),
       .showConnecting = false});
  engine.Step();
  const auto times = Sample(kSamples, [&] {
    int left = 1;
    SendChain(left);
    engine.Step();
    RequireAnswered(left);
  });
  ReportAtMost("request on a kept connection, median", Median(times), 2, "ms");

  Http::SetPace(Http::Pace::Free);
  int left = kChainLength;
  int frames = 0;
  // One pass is one frame, slept and then stepped. Ten frames for 41 requests leave room for this
  // only if about four replies are followed up within a frame.
  for (SendChain(left); !Http::IsIdle(); ++frames) {
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    engine.Step();
  }
  RequireAnswered(left);
  ReportAtMost("chain of 41 requests", frames, 10, "frames");
});

}  // namespace
}  // namespace brisquel

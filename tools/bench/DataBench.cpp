#include <thread>

#include "app/Game.h"
#include "bench/Bench.h"
#include "core/CoreComponents.h"
#include "core/CoreServices.h"
#include "core/link/NetworkManager.h"
#include "data/DataUpdaterManager.h"
#include "data/GeneralInfo.h"
#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "platform/desktop/DesktopPlatform.h"
#include "server/Server.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

namespace brisquel {
namespace {

constexpr int kLookups = 1000;

// Runs at a player's frame rate, so that a request which waits for the next frame costs what it would cost there.
double TimeStep(Engine& engine, const std::function<void(ImportCallback)>& step) {
  std::optional<bool> succeeded;
  const double milliseconds = Milliseconds([&] {
    step(ImportCallback(kNoScreen, [&](bool result) { succeeded = result; }));
    while (!succeeded) {
      const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFrameSeconds);
      engine.Step();
      std::this_thread::sleep_until(frameEnd);
    }
  });
  if (!*succeeded) throw Error("a step of the import failed");
  return milliseconds;
}

void SignIn(const std::string& guestId, ImportCallback done) {
  const ReplyCallback signedIn(done, [done](const Reply& reply) {
    NetworkManager::SaveJwt(reply[1]);
    done(true);
  });
  NetworkManager::UserGuestSignIn(guestId, signedIn, EndCallback(done, [done] { done(false); }));
}

const Benchmark kData("data", [] {
  const TemporaryFolder serverFolder, gameFolder;
  server::Server server({.dataFolder = serverFolder.Path()});
  const server::ClientSettings& link = server.Settings();
  Engine engine({.dataFolder = gameFolder.Path(), .shippedBundleFolders = {Game::PackedContent() / "shipped"}});
  InstallDesktopPlatform();
  RegisterCoreComponents(Shared<ComponentRegistry>());
  StartCoreServices({link.backendUrl, link.mediaUrl, link.cipherKey, link.pinnedKey});
  Node::Create("MainCanvas");

  DataUpdaterManager& updater = DataUpdaterManager::Instance();
  const auto importPlayer = [&](ImportCallback done) { updater.CheckPlayerDataUpdates(done, {}, true, false); };
  TimeStep(engine, std::bind_front(SignIn, server::MakeTestPlayer(server, server::TestPlayer::kRich)));
  TimeStep(engine, [&](ImportCallback done) { updater.Load(done); });
  const double info = TimeStep(engine, [&](ImportCallback done) { updater.CheckInfoDataUpdates(done, {}); });
  ReportAtMost("first import of all tables", info + TimeStep(engine, importPlayer), 1000, "ms");
  ReportAtMost("player tables at a later start", TimeStep(engine, importPlayer), 300, "ms");
  const auto lookups = Sample(kLookups, [] { GeneralInfo::GetCurrencyName("C25"); });
  ReportAtMost("a lookup", Median(lookups) * 1000, 2, "us");
});

}  // namespace
}  // namespace brisquel

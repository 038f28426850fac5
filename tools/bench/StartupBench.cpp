/*
 * Measures what a player waits for at the start: the first frame of the program, the first
 * download and the way from the title to home. Launches are timed up to the finished drawing of
 * the window, taps until a given condition holds. The startup steps build on each other in one
 * game, so they cannot be reordered.
 */
#include <thread>

#include "app/Launch.h"
#include "bench/Bench.h"
#include "driver/Journey.h"
#include "engine/base/Shared.h"
#include "engine/net/Http.h"
#include "engine/render/window/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Disk.h"
#include "server/player/Player.h"

namespace brisquel {
namespace {

double TimeLaunch(const std::filesystem::path& dataFolder) {
  // Kept outside the timed part, so that taking the launch down again is not counted; it still
  // ends before this returns, ahead of the next launch.
  std::optional<Launch> launch;
  return Milliseconds([&] {
    launch.emplace(GameOptions{.dataFolder = dataFolder}, WindowOptions{.offscreenSize = kCanvasSize / 2.0f});
    Window::Current()->Finish();
  });
}

// Drawn at a player's frame rate, with replies that take their time and files that are flushed.
double TimeTap(Journey& game, std::string_view button, const std::function<bool()>& isDone) {
  game.WaitUntil([&] { return game.CanTap(button); }, button);
  game.Run(1);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  // Puts a first entry into the list, which the pacing below reads with back().
  game.Step();
  Http::SetPace(Http::Pace::Free);
  Shared<Disk>().SetFlushing(true);

  const double milliseconds = Milliseconds([&] {
    game.Tap(button);
    const auto paced = [&] {
      // Sleeps for what the last frame left of its time: with frames of 16 ms, one that took 5 is
      // followed by 11 of sleep. After a longer frame the duration is negative and there is no
      // wait.
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000 * kFrameSeconds - frames.back()));
      return isDone();
    };
    game.WaitUntil(paced, "the end of the step");
  });
  // The list is local, so the game must let go of it before this returns.
  game.MeasureFrames(nullptr);
  return milliseconds;
}

const Benchmark kLaunch("launch", [] {
  const TemporaryFolder dataFolder;
  ReportAtMost("first frame of a new installation", TimeLaunch(dataFolder.Path()), 500, "ms");
  // The same folder again, now with what the first launch left in it, so the two lines must keep
  // their order.
  ReportAtMost("first frame of a later start", TimeLaunch(dataFolder.Path()), 500, "ms");
});

const Benchmark kStartup("startup", [] {
  Journey game(DriverOptions{.player = PlayerKind::New,
                             .prepareServer = [](server::ServerOptions& options) { options.durable = true; }});
  for (const char* button : {"AcceptTermsButton", "GuestSignInButton", "ConfirmGuestButton"}) game.Tap(button);
  game.WaitFor("DownloadPanel");
  game.EditPlayer([](server::Player& player) { player.tutorialStep = server::kTutorialFinished; });

  const auto isDownloaded = [&game] { return !game.IsShown("DownloadPanel"); };
  ReportAtMost("the whole first download", TimeTap(game, "DownloadButton", isDownloaded), 5000, "ms");
  const auto isHome = [] { return Scenes::Current() == "MainMenu"; };
  ReportAtMost("title tap to home", TimeTap(game, "StartButton", isHome), 1000, "ms");
});

}  // namespace
}  // namespace brisquel

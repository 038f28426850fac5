#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/RunLoop.h"
#include "engine/base/Time.h"
#include "engine/input/WindowEvents.h"
#include "engine/net/Http.h"
#include "engine/render/window/Window.h"
#include "journeys/soak/FirstDownload.h"
#include "journeys/story/FirstLevel.h"

namespace brisquel {
namespace {

constexpr char kTitle[] = "Brisquel first run";
// Drawing is what takes the time without a graphics card.
constexpr int kFramesBetweenDraws = 10;
constexpr auto kHidden = std::chrono::seconds(2);
// Slow enough that the largest bundle takes about as long as the window is hidden, and the whole download seconds.
constexpr long kReceiveRate = 8 << 20;
constexpr float kDownloadPatience = 60;

// A journey whose every tap and key goes through the X server to a real window.
class WindowJourney final : public Journey {
 public:
  WindowJourney() : Journey(PlayerKind::New) {
    Xdotool(fmt::format("search --sync --onlyvisible --name '{}' windowfocus", kTitle));
  }

  // Unmaps the window, as a desktop does when it is minimised, and maps it again after the span; meanwhile the game
  // pauses as the program's loop has it. Gives how long the game saw its window hidden.
  std::chrono::duration<double> HideFor(std::chrono::seconds span) {
    Xdotool(fmt::format("search --name '{}' windowunmap --sync", kTitle));
    const std::jthread shower([=] {
      std::this_thread::sleep_for(span);
      std::system(fmt::format("timeout 60 xdotool search --name '{}' windowmap --sync", kTitle).c_str());
    });
    const auto start = std::chrono::steady_clock::now();
    PauseWhileHidden(_shown);
    return std::chrono::steady_clock::now() - start;
  }

 private:
  void AdvanceFrame() override {
    PollWindowEvents(_shown);
    Journey::AdvanceFrame();
    if (Time::Frame() % kFramesBetweenDraws != 0) return;
    _shown.Draw();
    _shown.Present();
  }

  void PutFinger(Vec2 point) override {
    const Vec2 pixel = _shown.WorldToPixels().Point(point);
    Xdotool(
        fmt::format("search --name '{}' mousemove --window %1 {:.0f} {:.0f} mousedown 1", kTitle, pixel.x, pixel.y));
  }
  void LiftFinger(Vec2) override { Xdotool("mouseup 1"); }
  void SendText(std::string_view text) override { Xdotool(fmt::format("type '{}'", text)); }

  // When it returns, the X server has sent the events.
  void Xdotool(const std::string& commands) const {
    if (std::system(("timeout 60 xdotool " + commands).c_str()) != 0) Fail("xdotool " + commands);
  }

  Window _shown{{.title = kTitle}};
};

TEST(RealWindow, LeadsFromAnEmptyFolderToTheFirstWin) {
  WindowJourney game;
  game.GoHome();
  EXPECT_EQ(game.Get("status.name"), "Tester");
  WinTheFirstLevel(game);
}

// The window is hidden while the largest bundle comes, and the game goes on taking it meanwhile.
TEST(RealWindow, GoesOnDownloadingWhileHidden) {
  WindowJourney game;
  game.Tap("AcceptTermsButton");
  game.PlayInRealTime();
  Http::SetReceiveRate(kReceiveRate);
  const Asks asks(LargestBundle());
  size_t takenWhileHidden = 0;
  std::chrono::duration<double> hidden{};
  DownloadAsANewGuest(game, [&] {
    game.WaitUntil([&] { return asks.Count() > 0; }, "the largest bundle to be asked for", kDownloadPatience);
    const size_t before = Http::BytesTaken();
    hidden = game.HideFor(kHidden);
    takenWhileHidden = Http::BytesTaken() - before;
    game.WaitFor("StartButton", kDownloadPatience);
  });
  EXPECT_GE(hidden, kHidden);
  EXPECT_GT(takenWhileHidden, 0);
}

}  // namespace
}  // namespace brisquel

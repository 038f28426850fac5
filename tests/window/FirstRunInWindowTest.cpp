#include <cstdlib>

#include "engine/base/Time.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/window/Window.h"
#include "journeys/story/FirstLevel.h"

namespace brisquel {
namespace {

constexpr char kTitle[] = "Brisquel first run";
// Drawing is what takes the time without a graphics card.
constexpr int kFramesBetweenDraws = 10;

// A journey whose every tap and key goes through the X server to a real window.
class WindowJourney final : public Journey {
 public:
  WindowJourney() : Journey(PlayerKind::New) {
    Xdotool(fmt::format("search --sync --onlyvisible --name '{}' windowfocus", kTitle));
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

}  // namespace
}  // namespace brisquel

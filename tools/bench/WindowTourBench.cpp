#include <unistd.h>

#include "bench/Bench.h"
#include "bench/Tour.h"
#include "bench/WindowTour.h"
#include "bench/XServer.h"
#include "driver/EndlessPlay.h"
#include "driver/Journey.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/window/Window.h"

namespace brisquel {
namespace {

constexpr char kTitle[] = "Brisquel window tour";
constexpr double kResidentBudget = 250;
// The most common desktop. The game's window takes most of its height.
constexpr char kScreen[] = "1920x1080x24";

// A journey that draws every frame in a real window, as the game does.
class WindowJourney final : public Journey {
 public:
  WindowJourney() : Journey(PlayerKind::Rich) {}

 private:
  void AdvanceFrame() override {
    PollWindowEvents(_shown);
    Journey::AdvanceFrame();
    _shown.Draw();
    _shown.Present();
  }

  Window _shown{{.title = kTitle}};
};

// A process of its own, since a process holds the video driver that it first opened.
const Benchmark kWindowTour("a tour of all screens in a real window", [] {
  const auto xServer = StartXServer(kScreen);
  const std::string said = Output(fmt::format("'/proc/{}/exe' {}", getpid(), kWindowTourFlag));
  // The figure is the last line.
  const std::string megabytes = said.substr(said.find_last_of('\n', said.size() - 2) + 1);
  ReportAtMost("resident memory after 200 scene changes in a window", std::stod(megabytes), kResidentBudget, "MB");
});

}  // namespace

int TakeWindowTour() {
  WindowJourney game;
  StartLevel(game, {1, 0, 1});
  Autoplay(game);
  game.GoToScene("MainMenu");
  OpenEndlessMenu(game);
  game.Tap("PlayButton");
  PlayToWave(game, 2);
  for (int round = 0; round < kTourRounds; ++round) VisitMenus(game);
  fmt::print("{:.1f}\n", StatusMegabytes("VmRSS:"));
  return EXIT_SUCCESS;
}

}  // namespace brisquel

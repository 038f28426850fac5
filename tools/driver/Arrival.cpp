#include "driver/Driver.h"
#include "engine/scene/Scenes.h"

namespace brisquel {
namespace {

// Whichever of these is up leads a player who has finished the tutorial on towards home.
constexpr std::string_view kWayHome[] = {"AcceptTermsButton", "DownloadButton", "StartButton"};

// Home shows and claims the login bonuses that are due, one after the other.
constexpr std::string_view kLoginBonuses[] = {"SpecialLoginBonusPanel", "DailyLoginBonusPanel"};

}  // namespace

void Driver::GoHome() {
  ArriveHome();
  for (const std::string_view panel : kLoginBonuses) {
    if (IsShown(panel)) Tap(fmt::format("{}/Close", panel));
  }
}

void Driver::ArriveHome() {
  const auto isHome = [] { return Scenes::Current() == "MainMenu"; };
  const auto nextButton = [this] {
    return std::ranges::find_if(kWayHome, [this](std::string_view button) { return CanTap(button); });
  };
  // A step that fails offers its button again, so the taps are counted.
  for (size_t taps = 0; taps <= std::size(kWayHome); ++taps) {
    WaitUntil([&] { return isHome() || nextButton() != std::end(kWayHome); }, "the next step towards home");
    if (isHome()) return;
    Tap(*nextButton());
  }
  Fail("the start-up does not lead home");
}

}  // namespace brisquel

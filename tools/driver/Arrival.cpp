#include "driver/Driver.h"
#include "driver/Newcomer.h"
#include "engine/scene/Scenes.h"

namespace brisquel {
namespace {

// Whichever of these is up leads on towards home.
constexpr std::string_view kWayHome[] = {"AcceptTermsButton", "ConfirmGuestButton", "GuestSignInButton",
                                         "DownloadButton", "StartButton"};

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
  ArriveAtFirstScreen();
  PlayTutorial(*this);
}

void Driver::ArriveAtFirstScreen() {
  const auto hasArrived = [this] { return Scenes::Current() == "MainMenu" || IsInTutorial(*this); };
  const auto nextButton = [this] {
    return std::ranges::find_if(kWayHome, [this](std::string_view button) { return CanTap(button); });
  };
  // A step that fails offers its button again, so the taps are counted.
  for (size_t taps = 0; taps <= std::size(kWayHome); ++taps) {
    WaitUntil([&] { return hasArrived() || nextButton() != std::end(kWayHome); }, "the next step towards home");
    if (hasArrived()) return;
    Tap(*nextButton());
  }
  Fail("the start-up does not lead home");
}

}  // namespace brisquel

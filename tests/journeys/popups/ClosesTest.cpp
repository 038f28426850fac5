#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "journeys/CoverCheck.h"

namespace brisquel {
namespace {

constexpr std::string_view kScroll = "scroll:";

// A panel opened by taps from a screen, and its one close button.
struct Panel {
  const char* name;
  const char* scene;
  std::vector<std::string> taps;
  const char* frame;
  const char* close;
};

void PrintTo(const Panel& panel, std::ostream* out) {
  *out << panel.name;
}

class EveryPanel : public testing::TestWithParam<Panel> {};

TEST_P(EveryPanel, ClosesInItsOnePlace) {
  const Panel& panel = GetParam();
  Journey game(PlayerKind::Rich);
  if (*panel.scene) game.GoToScene(panel.scene);
  // A step is a tap, or a scroll to what comes after "scroll:".
  for (const std::string& step : panel.taps) {
    if (step.starts_with(kScroll))
      game.ScrollTo(step.substr(kScroll.size()));
    else
      game.Tap(step);
  }
  ExpectClosesAtTheBottom(game, panel.frame, panel.close);
  game.Tap(panel.close);
  game.WaitUntil([&] { return !game.CanTap(panel.close); }, "the panel to close");
}

INSTANTIATE_TEST_SUITE_P(
    , EveryPanel,
    testing::Values(
        Panel{"Help", "OptionsMenu", {"OtherTab", "HelpButton"}, "help/Frame", "ClosePage"},
        Panel{"Privacy", "OptionsMenu", {"OtherTab", "PrivacyButton"}, "PrivacyPanel/Frame", "ClosePrivacyButton"},
        Panel{"Avatars", "StatusMenu", {"ChangeAvatarButton"}, "ChangeAvatarPanel/Frame", "ChangeAvatarPanel/Close"},
        Panel{"BarRewards",
              "",
              {"InventoryButton", "LunchboxBarButton"},
              "LunchboxRewardsPanel/Frame",
              "LunchboxRewardsPanel/Close"},
        Panel{"DailyTask",
              "",
              {"UtilityCenterButton", "UtilityDailyTaskButton"},
              "DailyTaskPanel/Frame",
              "DailyTaskPanel/Close"},
        Panel{
            "Mailbox", "", {"UtilityCenterButton", "UtilityMailboxButton"}, "MailboxPanel/Frame", "MailboxPanel/Close"},
        Panel{
            "Energy", "WorldLevelsMenu", {"RestoreEnergyButton"}, "EnergyRestorePanel/Frame", "CloseEnergyPanelButton"},
        Panel{"Difficulty",
              "WorldActsMenu",
              {"CurrentDifficultyButton"},
              "SelectDifficultyPanel/Frame",
              "CloseDifficultyButton"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace brisquel

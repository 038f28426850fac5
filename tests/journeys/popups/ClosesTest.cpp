#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "journeys/CoverCheck.h"

namespace brisquel {
namespace {

constexpr std::string_view kScroll = "scroll:";
// What a control that leaves a panel sounds like, or says.
constexpr std::string_view kLeavingSounds[] = {"Close", "Back"};
constexpr std::string_view kLeavingWords[] = {"CANCEL", "CLOSE", "BACK", "NO", "EXIT", "LATER", "NOT NOW"};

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

// The label of the node, or the first one shown below it.
std::string LabelOf(Node& node) {
  if (const auto label = node.TryGet<Text>()) return label->GetText();
  for (const Handle<Node>& child : node.Children()) {
    if (!child->IsActive()) continue;
    if (std::string label = LabelOf(*child); !label.empty()) return label;
  }
  return "";
}

bool Leaves(Node& control) {
  const auto button = control.TryGet<Button>();
  if (!button || !button->IsInteractable()) return false;
  const bool soundsSo = button->Sound() && std::ranges::count(kLeavingSounds, button->Sound().Name()) > 0;
  return soundsSo || std::ranges::count(kLeavingWords, LabelOf(control)) > 0;
}

// Every shown control of the panel that would take the player out of it, wherever it lies: a cover that closes the
// panel is mostly hidden behind it.
void CollectWaysOut(Node& node, std::vector<std::string>& ways) {
  if (Leaves(node)) ways.push_back(node.Path());
  for (const Handle<Node>& child : node.Children()) {
    if (child->IsActive()) CollectWaysOut(*child, ways);
  }
}

std::vector<std::string> WaysOut(Pilot& game, std::string_view frame) {
  std::vector<std::string> ways;
  CollectWaysOut(*game.Find(frame)->Parent(), ways);
  return ways;
}

class EveryPanel : public testing::TestWithParam<Panel> {};

// Each panel has one way out, at the middle of its bottom edge, and no second close or cancel beside it.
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
  // A frame's name that is given to a part of it too would have the check measure that part.
  game.Find(panel.frame);
  ASSERT_EQ(game.FindAll(panel.frame).size(), 1u) << panel.frame << " names more than the frame";
  ExpectClosesAtTheBottom(game, panel.frame, panel.close);
  EXPECT_THAT(WaysOut(game, panel.frame), testing::ElementsAre(game.Find(panel.close)->Path()));
  game.Tap(panel.close);
  game.WaitUntil([&] { return !game.CanTap(panel.close); }, "the panel to close");
}

INSTANTIATE_TEST_SUITE_P(
    , EveryPanel,
    testing::Values(
        Panel{"Help", "OptionsMenu", {"OtherTab", "HelpButton"}, "help/Frame", "ClosePage"},
        Panel{"Privacy", "OptionsMenu", {"OtherTab", "PrivacyButton"}, "PrivacyPanel/Frame", "ClosePrivacyButton"},
        Panel{"Avatars", "StatusMenu", {"ChangeAvatarButton"}, "ChangeAvatarPanel/Frame", "ChangeAvatarPanel/Close"},
        Panel{"News", "", {"NewsBanner"}, "ShowNewsPanel/Frame", "ShowNewsPanel/Close"},
        Panel{
            "EmbersLadder", "", {"ShowEmbersAdPanelButton"}, "EmbersAdStepUpPanel/Frame", "EmbersAdStepUpPanel/Close"},
        Panel{"BarRewards",
              "",
              {"InventoryButton", "LunchboxBarButton"},
              "LunchboxRewardsPanel/Frame",
              "LunchboxRewardsPanel/Close"},
        Panel{"Item", "", {"InventoryButton", "scroll:ItemC25", "ItemC25"}, "ItemPanel/Frame", "ItemPanel/Close"},
        Panel{"DailyTask",
              "",
              {"UtilityCenterButton", "UtilityDailyTaskButton"},
              "DailyTaskPanel/Frame",
              "DailyTaskPanel/Close"},
        Panel{
            "Mailbox", "", {"UtilityCenterButton", "UtilityMailboxButton"}, "MailboxPanel/Frame", "MailboxPanel/Close"},
        Panel{"SummonDetails",
              "",
              {"CrackleButton", "ShowDetailsButton"},
              "ShowDetailsPanel/Frame",
              "CloseDetailsButton"},
        Panel{"LuckyBoost", "", {"CrackleButton", "MultiCrackleButton"}, "LuckyBoostPanel/Frame", "CloseBoostButton"},
        Panel{"Merchant", "ShopMenu", {"Merchant1/OfferButton"}, "BuyPPPanel/Frame", "BuyPPPanel/Close"},
        Panel{"SupplyInfo",
              "OptionsMenu",
              {"OpenQuickMenuButton", "ToSupply", "BUSU1/Info"},
              "SupplyInfoPanelEX1/Board",
              "SupplyInfoPanelEX1/Close"},
        Panel{"Difficulty",
              "WorldActsMenu",
              {"CurrentDifficultyButton"},
              "SelectDifficultyPanel/Frame",
              "CloseDifficultyButton"},
        Panel{
            "Energy", "WorldLevelsMenu", {"RestoreEnergyButton"}, "EnergyRestorePanel/Frame", "CloseEnergyPanelButton"},
        Panel{"Boosts", "WorldLevelsMenu", {"ShowBoostPanelButton"}, "BoostPanel/Frame", "CloseBoostPanelButton"},
        Panel{"PopsLuck",
              "WorldLevelsMenu",
              {"ShowBoostLuckPanelButton"},
              "BoostLuckPanel/Frame",
              "CloseLuckPanelButton"},
        Panel{"SkipLevel",
              "WorldLevelsMenu",
              {"SkipTicketsButton"},
              "SkipTicketsPanel/Frame",
              "CloseSkipTicketsPanelButton"},
        Panel{"LevelBoard",
              "WorldLevelsMenu",
              {"LeaderboardsButton"},
              "LeaderboardsPanel/Frame",
              "CloseLeaderboardButton"},
        Panel{"Customize", "EndlessMenu", {"CustomizeButton"}, "CustomizePanel/Frame", "CustomizeBackButton"},
        Panel{
            "EndlessBoard", "EndlessMenu", {"LeaderboardButton"}, "LeaderboardsPanel/Frame", "CloseLeaderboardButton"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace brisquel

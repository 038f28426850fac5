#include "bench/Bench.h"
#include "driver/Journey.h"

namespace brisquel {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;
constexpr double kPanelBudget = 50;

// The longest drawn frame from the tap until the panel has settled, at its first opening.
double TimeOpening(Journey& game, std::vector<double>& frames, std::string_view button) {
  game.Run(0.5f);
  frames.clear();
  game.Tap(button);
  game.Run(0.5f);
  return std::ranges::max(frames);
}

const Benchmark kHome("home", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  game.GoToScene("OptionsMenu");
  game.Run(0.5f);
  const double opening = Milliseconds([&] {
    game.GoToScene("MainMenu");
    game.Step();
  });
  ReportAtMost("home opens", opening, 250, "ms");
  frames.clear();
  game.Run(2);
  ReportAtMost("home at rest, 95th frame", Percentile(frames, 95), kFrameBudget, "ms");

  const auto open = [&](std::string_view panel, std::string_view button) {
    if (button.starts_with("Utility")) game.Tap("UtilityCenterButton");
    ReportAtMost(fmt::format("{} opens", panel), TimeOpening(game, frames, button), kPanelBudget, "ms");
  };
  const auto openAndClose = [&](std::string_view panel, std::string_view button) {
    open(panel, button);
    game.Tap(fmt::format("{}/Close", panel));
  };
  openAndClose("ShowNewsPanel", "NewsBanner");
  openAndClose("EmbersAdStepUpPanel", "ShowEmbersAdPanelButton");
  openAndClose("MailboxPanel", "UtilityMailboxButton");
  openAndClose("DailyTaskPanel", "UtilityDailyTaskButton");
  openAndClose("DailyLoginBonusPanel", "UtilityLoginButton");
  open("PlayerInventory", "InventoryButton");
  openAndClose("LunchboxRewardsPanel", "LunchboxBarButton");
  openAndClose("ItemPanel", "ItemML1");

  frames.clear();
  for (const float direction : {1, -1, 1, -1}) {
    game.Drag({0, -360 - 300 * direction}, {0, -360 + 300 * direction});
    game.Run(0.3f);
  }
  ReportAtMost("the items scroll, 95th frame", Percentile(frames, 95), kFrameBudget, "ms");
});

}  // namespace
}  // namespace brisquel

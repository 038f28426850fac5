/*
 * Measures how fast the home and profile screens open their panels and how smoothly they scroll.
 * The game appends the time of each frame to one list, which is cleared before the part to be
 * measured, so what it holds at the report is the sample. Panels are judged by their longest
 * frame, scrolling and rest by the 95th percentile, and scene changes by the time that passes.
 */
#include "bench/Bench.h"
#include "driver/Journey.h"

namespace brisquel {
namespace {

constexpr double kFrameBudget = 1000.0 / 60;
constexpr double kPanelBudget = 50;
constexpr double kSceneBudget = 250;

// The longest drawn frame from the tap until the panel has settled, at its first opening.
double TimeOpening(Journey& game, std::vector<double>& frames, std::string_view button) {
  // Whatever the step before set in motion gets half a second to finish, and only then is the list
  // cleared for the tap.
  game.Run(0.5f);
  frames.clear();
  game.Tap(button);
  game.Run(0.5f);
  // A single slow frame decides the figure, where a mean would hide it: frames of 5, 80 and 5 ms
  // give 80, which is over the panel budget.
  return std::ranges::max(frames);
}

void ReportSceneOpening(Journey& game, const std::string& what, std::string_view scene) {
  const double opening = Milliseconds([&] {
    game.GoToScene(scene);
    game.Step();
  });
  ReportAtMost(what, opening, kSceneBudget, "ms");
}

void ReportScrolling(Journey& game, std::vector<double>& frames, const std::string& what) {
  frames.clear();
  // With 1 the drag runs from y -660 to -60, with -1 from -60 back to -660, so both directions are
  // in the sample.
  for (const float direction : {1, -1, 1, -1}) {
    game.Drag({0, -360 - 300 * direction}, {0, -360 + 300 * direction});
    game.Run(0.3f);
  }
  ReportAtMost(what, Percentile(frames, 95), kFrameBudget, "ms");
}

const Benchmark kHome("home", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  // Another scene comes first, so that home is entered anew when its opening is timed.
  game.GoToScene("OptionsMenu");
  game.Run(0.5f);
  ReportSceneOpening(game, "home opens", "MainMenu");
  frames.clear();
  game.Run(2);
  ReportAtMost("home at rest, 95th frame", Percentile(frames, 95), kFrameBudget, "ms");

  const auto open = [&](std::string_view panel, std::string_view button) {
    // This tap comes before TimeOpening clears the list, so its frames stay out of the panel's
    // figure.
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
  // Opened without the tap on Close that the other panels get; the steps below follow on from it.
  open("PlayerInventory", "InventoryButton");
  openAndClose("LunchboxRewardsPanel", "LunchboxBarButton");
  openAndClose("ItemPanel", "ItemML1");

  ReportScrolling(game, frames, "the items scroll, 95th frame");
});

const Benchmark kProfile("profile", [] {
  Journey game(PlayerKind::Rich);
  std::vector<double> frames;
  game.MeasureFrames(&frames);
  const auto time = [&](std::string_view what, std::string_view button) {
    ReportAtMost(std::string(what), TimeOpening(game, frames, button), kPanelBudget, "ms");
  };
  time("the showcase opens", "ShowcaseNavigationButton");
  time("the pop viewer opens", "Pop9");
  game.Tap("WatchPopPanel/Close");
  // Not timed: the figure is for the panel's Next button, which needs the panel open.
  game.Tap("SwitchWorldButton");
  time("the next world shows", "SwitchWorldPanel/Next");
  time("the skins open", "SelectSkinButton");
  time("the next skin shows", "SelectSkinPanel/Next");

  ReportSceneOpening(game, "the status screen opens", "StatusMenu");
  time("the avatars open", "ChangeAvatarButton");
  game.Tap("ChangeAvatarPanel/Close");
  time("the name panel opens", "ChangeNameButton");
  game.Tap("ChangeNamePanel/Close");
  ReportScrolling(game, frames, "the status scrolls, 95th frame");
  game.ScrollTo("MedalPD1");
  time("a medal opens", "MedalPD1");
});

}  // namespace
}  // namespace brisquel

/*
 * Plays the tutorial by looking at the screen, pausing, then making at most one move, until
 * neither tutorial node is shown. What to do is decided afresh from the screen each round, so no
 * step of the tour is remembered and the caller may start in the middle of it.
 */
#include "driver/Newcomer.h"

#include <span>

#include "engine/base/Time.h"
#include "engine/ui/TextField.h"

namespace brisquel {
namespace {

constexpr char kFingertip[] = "TutTapTapPanel/Fingertip";
constexpr char kNameField[] = "NameField";

// It looks at a screen for this long before it taps.
constexpr int kFramesBetweenTaps = 24;
// Real seconds; a reader needs less than half of them.
constexpr double kLongestTutorial = 600;

// The first that can be tapped is the way on.
constexpr std::string_view kSkips[] = {"PrologueSkipButtonEX1", "SkipDialogueButton", "AnimationPanel/SkipButton"};
constexpr std::string_view kWaysOn[] = {
    "DialogueBox",        "OpenBagButton",     "NextRewardButton",     "ClosePanelButton",    "SetNameButton",
    "TutPMUnlockedPanel", "TutEvoAnim/Result", "TutWAEXUnlockedPanel", "TutHUDUnlockedPanel",
};

// The order of the list is the priority, and one button at most is tapped. Nothing here waits, so
// a round in which none can be reached simply passes.
bool TapFirstOf(Pilot& pilot, std::span<const std::string_view> buttons) {
  for (const std::string_view button : buttons) {
    const auto target = pilot.PointOf(button);
    if (!target) continue;
    pilot.TapAt(*target);
    return true;
  }
  return false;
}

// The fingertip comes first. An empty name field comes before the buttons; once it holds text this
// branch no longer applies, and SetNameButton gets its turn.
void Act(Pilot& pilot, const Newcomer& newcomer) {
  // A node's position is in world units, while TapAt takes canvas units.
  if (pilot.IsShown(kFingertip)) return pilot.TapAt(pilot.Find(kFingertip)->WorldPosition() * kCanvasUnitsPerWorldUnit);
  if (pilot.CanTap(kNameField) && pilot.Find(kNameField)->Get<TextField>()->GetText().empty()) {
    pilot.Tap(kNameField);
    return pilot.Type(newcomer.name);
  }
  // A reader never tries the skips; anyone else falls back on the ways on when no skip can be
  // tapped.
  if (newcomer.reads || !TapFirstOf(pilot, kSkips)) TapFirstOf(pilot, kWaysOn);
}

}  // namespace

bool IsInTutorial(const Pilot& pilot) {
  return pilot.IsShown("TutorialPrologue") || pilot.IsShown("TutorialMenuController");
}

void PlayTutorial(Pilot& pilot, const Newcomer& newcomer) {
  const double deadline = Time::RealNow() + kLongestTutorial;
  while (IsInTutorial(pilot)) {
    // Checked once a round, so a run may pass the deadline by the frames of one round.
    if (Time::RealNow() > deadline) pilot.Fail("the tutorial does not end");
    for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
      // Asked before the frame is stepped, so that the caller finds the screen just as it was when
      // the condition came true.
      if (newcomer.until && newcomer.until()) return;
      pilot.Step();
    }
    Act(pilot, newcomer);
  }
}

}  // namespace brisquel

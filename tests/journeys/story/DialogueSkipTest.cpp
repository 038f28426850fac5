#include "engine/render/Placement.h"
#include "journeys/story/StoryJourney.h"

namespace brisquel {
namespace {

Rect WorldBox(Pilot& game, std::string_view name) {
  const Handle<Node> node = game.Find(name);
  return BoundsOf(node->Box(), node->ToWorld());
}

// The tour talks over the home screen: its SKIP reads as a part of the dialogue, not of the bar of tabs below it.
TEST(DialogueSkip, StandsOnTheBoxAndClearOfTheHomeTabs) {
  const float kPastItsSlide = 1;
  StoryJourney game;
  PlayTutorial(game,
               {.until = [&] { return game.IsShown("SkipDialogueButton") && game.IsShown("HomeNavigationButton"); }});
  game.Run(kPastItsSlide);
  const Rect skip = WorldBox(game, "SkipDialogueButton");
  EXPECT_TRUE(HasArea(Overlap(skip, WorldBox(game, "DialogueBox")))) << "SKIP stands apart from the box";
  for (const std::string_view tab : {"ShowcaseNavigationButton", "HomeNavigationButton", "EndlessNavigationButton"}) {
    EXPECT_FALSE(HasArea(Overlap(skip, WorldBox(game, tab)))) << "SKIP lies over " << tab;
  }
  game.Tap("SkipDialogueButton");
  game.WaitUntilGone("DialogueBox");
}

}  // namespace
}  // namespace brisquel

/*
 * Plays dialogues in the game's dialogue box and checks portraits, text, sounds and the end
 * callback. Play starts a dialogue whose callback adds to _ends, HearOutAndGoOn carries it one
 * line further, and Stage sums up both portraits in one string. The tests go through one written
 * dialogue tap by tap, skip from one into another, and run through the story's own.
 */
#include "core/audio/MusicManager.h"
#include "core/dialogue/DialoguesController.h"
#include "core/save/GameSaveManager.h"
#include "engine/render/text/Text.h"
#include "journeys/popups/PopupJourney.h"

namespace brisquel {
namespace {

class Dialogue : public PopupJourney {
 protected:
  void Play(std::string_view code, bool skippable = true) {
    _player->InitDialog(
        code, [this] { ++_ends; }, skippable);
  }
  Handle<Text> Line() { return game.Find("DialogueBox/Line")->Get<Text>(); }
  void HearOutAndGoOn() {
    // Before the arrow is shown, a tap would only complete the line that is still being typed.
    game.WaitFor("NextArrow");
    game.Tap("DialogueBox");
  }
  // Who stands where, once they have all arrived or left.
  std::string Stage() {
    game.Run(0.4f);
    const auto slot = [this](const char* name) { return game.IsShown(name) ? Picture(name) : "-"; };
    return slot("Character1") + " " + slot("Character2");
  }

  Handle<DialoguesController> _player = DialoguesController::Create();
  int _ends = 0;
};

TEST_F(Dialogue, IsTappedThroughLineByLine) {
  GameSaveManager::SaveDialogue("talk", R"({
    "0": {"character": "PM", "characterSprite": "PM2", "soundtrack": "DialogueGoodST",
          "dialogue": "A line that is <b>long enough</b> to be cut short by an impatient tap on the box."},
    "1": {"characterSprite": "PM6", "dialogue": ""},
    "2": {"character": "PM", "characterSprite": "PM3", "dialogue": "Again."},
    "3": {"character": "BC", "characterSprite": "BC1", "sfx": "BittercrabAppearanceSFX", "dialogue": "Ha!"}})");
  Play("talk", false);
  EXPECT_EQ(Stage(), "PM2 -");
  // Stage has just let 0.4 seconds pass, in which about 20 letters are typed, so this number
  // depends on that wait.
  EXPECT_NEAR(Line()->VisibleLetters(), 20, 1);
  EXPECT_FALSE(game.IsShown("SkipDialogueButton"));
  EXPECT_EQ(MusicManager::ActiveSoundtrack(), "DialogueGoodST");

  game.Tap("DialogueBox");
  EXPECT_EQ(Line()->VisibleLetters(), Line()->LetterCount());
  EXPECT_EQ(Stage(), "PM2 -");
  // Entry 1 names no character and keeps the side of entry 0, while entries 2 and 3 each change
  // sides.
  for (const char* stage : {"PM6 -", "- PM3", "BC1 -"}) {
    HearOutAndGoOn();
    EXPECT_EQ(Stage(), stage);
  }
  EXPECT_EQ(game.TextOf("Speaker"), "Bittercrab");
  EXPECT_EQ(TimesHeard("BittercrabAppearanceSFX"), 1);
  EXPECT_EQ(_ends, 0);

  HearOutAndGoOn();
  game.WaitUntilGone("DialogueScene", 0.3f);
  EXPECT_EQ(_ends, 1);
}

TEST_F(Dialogue, SkippingEndsItOnceAndTheCallbackMayStartAnother) {
  // This callback does not count, so _ends stays 0 unless the double tap below also skips the
  // second dialogue.
  _player->InitDialog(
      "tutDial.1", [this] { Play("tutDial.2"); }, true);
  game.Run(0.3f);
  const std::string first = Line()->GetText();
  game.Tap("SkipDialogueButton");
  game.Tap("SkipDialogueButton");
  game.Run(1);
  EXPECT_NE(Line()->GetText(), first);
  EXPECT_EQ(_ends, 0);

  game.Tap("SkipDialogueButton");
  game.WaitUntilGone("DialogueScene", 0.3f);
  // A code without lines closes by itself and still calls back, which takes the count from 1 to 2.
  Play("never.written");
  game.WaitUntilGone("DialogueScene", 0.3f);
  EXPECT_EQ(_ends, 2);
}

// A missing portrait or sound and a line too long for the box each fail the journey.
TEST_F(Dialogue, EveryLineOfTheStoryCanBeShown) {
  std::vector<std::string> codes;
  for (int step = 1; step <= 18; ++step) codes.push_back(fmt::format("tutDial.{}", step));
  for (int level = 0; level < 72; ++level) {
    // For 30 this gives level.2.7.0.pre, as 30 / 24 + 1 is 2 and 30 % 24 + 1 is 7.
    const std::string code = fmt::format("level.{}.{}.0.pre", level / 24 + 1, level % 24 + 1);
    if (!GameSaveManager::LoadDialogue(code).empty()) codes.push_back(code);
  }
  // 18 and 72 make 90, so a level whose dialogue came back empty is caught here.
  ASSERT_EQ(codes.size(), 90u);

  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    Play(code);
    while (game.IsShown("DialogueScene")) {
      ASSERT_FALSE(Line()->Overflows()) << Line()->GetText();
      ASSERT_NE(game.TextOf("Speaker"), "");
      game.TapAt({0, -640});
    }
  }
  EXPECT_EQ(_ends, 90);
}

}  // namespace
}  // namespace brisquel

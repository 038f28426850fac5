#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/base/Time.h"
#include "engine/render/text/Text.h"
#include "engine/render/window/Window.h"
#include "journeys/story/StoryJourney.h"
#include "story/FirstSummon.h"
#include "story/prologue/TutorialPopcorn.h"
#include "support/TestDevice.h"

namespace brisquel {
namespace {

Json Reward(std::string_view code, std::string_view type, const Json& value = "7") {
  return Json::Object({{"RewardCode", code}, {"RewardType", type}, {"RewardValue", value}, {"RewardOrbRarity", 0}});
}

// So many items and a power, after the rewards given.
Json Summon(int items, std::string_view lastType = "POWER", std::initializer_list<Json> first = {}) {
  Json rewards = Json::Array();
  for (const Json& reward : first) rewards.Append(reward);
  for (int item = 0; item < items; ++item) rewards.Append(Reward("C02", "ITEM"));
  rewards.Append(Reward("PP4", lastType));
  return rewards;
}

TEST(Prologue, HintedPopsWaitAndTheBlastClearsTheSky) {
  StoryJourney game;
  const TestDevice& device = TestDevice::Install();
  MusicManager::SetVibration(false);
  game.PlayUntil("TutTapTapPanel");
  const Vec2 waitingAt = game.Find("ClassicPop")->Position();
  game.TapAt({0, -800});
  game.Run(10);
  EXPECT_EQ(game.Find("ClassicPop")->Position(), waitingAt);

  game.PlayUntil("PoppermoodHelpAnim");
  game.TapAt(game.Find("MalusPopThorn")->Position() * kCanvasUnitsPerWorldUnit);
  EXPECT_EQ(TutorialPopcorn::Around({}).size(), 23);
  EXPECT_GT(device.vibrations, 0) << "a thorn shakes the phone even with vibration off";

  game.PlayUntil("PP1ExplodingFX");
  EXPECT_EQ(Time::Scale(), 0.5f);
  game.WaitFor("DialogueBox");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(TutorialPopcorn::Around({}).empty());
  EXPECT_FALSE(game.IsShown("TutTapTapPanel"));
}

// A letter shows where it will stay: the crawl only rises, and no line moves sideways or down as it fills.
TEST(Prologue, TheCrawlTypesEachLetterInItsPlace) {
  StoryJourney game;
  game.PlayUntil("PrologueSkipButtonEX1");
  const Handle<Node> crawl = game.Find("PrologueIntroText");
  const Handle<Text> text = crawl->Get<Text>();
  // Where a letter is, less the rise of the crawl so far.
  const Vec2 start = crawl->Parent()->ToWorld().Point(crawl->Position());
  const auto place = [&](int letter) {
    const Vec2 rise = crawl->Parent()->ToWorld().Point(crawl->Position()) - start;
    return crawl->ToWorld().Point(text->CaretPosition(letter)) - rise;
  };
  std::vector<Vec2> firstSeen;
  while (text->VisibleLetters() < text->LetterCount()) {
    game.Step();
    for (int letter = static_cast<int>(firstSeen.size()); letter < text->VisibleLetters(); ++letter) {
      firstSeen.push_back(place(letter));
    }
  }
  for (int letter = 0; letter < static_cast<int>(firstSeen.size()); ++letter) {
    const Vec2 now = place(letter);
    ASSERT_NEAR(now.x, firstSeen[letter].x, 1e-3f) << "letter " << letter << " moved sideways";
    ASSERT_NEAR(now.y, firstSeen[letter].y, 1e-3f) << "letter " << letter << " moved more than the crawl";
  }
}

// Looks at a text as it is typed, in windows of several shapes: phones tall and small, and a wide desktop.
class TypingWatcher {
 public:
  TypingWatcher() {
    for (const Vec2 pixels : {Vec2{540, 960}, Vec2{390, 844}, Vec2{640, 360}, Vec2{360, 640}})
      _windows.push_back(std::make_unique<Window>(WindowOptions{.offscreenSize = pixels}));
  }

  // Plays on until the text shows all its letters, and checks every few frames that each letter is drawn where the
  // whole text draws it: no pixel that the letters so far cover is left blank by the whole text.
  void FollowToItsEnd(StoryJourney& game, const Handle<Text>& text) {
    // The first frame with letters, since a layout that is late shows there.
    bool seen = false;
    for (int frame = 0; text->VisibleLetters() < text->LetterCount(); ++frame) {
      if (text->VisibleLetters() > 0 && (!seen || frame % kFramesBetweenLooks == 0)) {
        Look(*text);
        seen = true;
      }
      game.Step();
    }
  }

  int Looks() const { return _lookedAt; }
  int Inked() const { return _inked; }
  // Empty while every letter has been where it belongs.
  const std::string& FirstMisplaced() const { return _firstMisplaced; }

 private:
  static constexpr int kFramesBetweenLooks = 8;

  // In one window at a time, in turn, so that every shape is seen often and the test stays quick.
  void Look(Text& text) {
    Window& window = *_windows[_lookedAt++ % _windows.size()];
    const int shown = text.VisibleLetters();
    const Bitmap typed = window.TakePicture();
    text.SetVisibleLetters(Text::kAllLetters);
    const Bitmap whole = window.TakePicture();
    text.SetVisibleLetters(0);
    const Bitmap none = window.TakePicture();
    text.SetVisibleLetters(shown);

    int misplaced = 0;
    for (size_t pixel = 0; pixel < typed.pixels.size(); ++pixel) {
      const bool drawn = typed.pixels[pixel] != none.pixels[pixel];
      _inked += drawn;
      misplaced += drawn && whole.pixels[pixel] == none.pixels[pixel];
    }
    if (misplaced == 0 || !_firstMisplaced.empty()) return;
    _firstMisplaced = fmt::format("{} pixels of {} with {} of {} letters, in a window of {}x{}", misplaced,
                                  text.GetNode()->Name(), shown, text.LetterCount(), typed.width, typed.height);
  }

  std::vector<std::unique_ptr<Window>> _windows;
  int _lookedAt = 0;
  int _inked = 0;
  std::string _firstMisplaced;
};

// Each text that the prologue types, the crawl and every line of its four dialogues.
TEST(Prologue, TypesEveryTextWhereItsWholeTextIsDrawn) {
  StoryJourney game;
  TypingWatcher watcher;
  game.PlayUntil("PrologueSkipButtonEX1");
  watcher.FollowToItsEnd(game, game.Find("PrologueIntroText")->Get<Text>());
  EXPECT_GT(watcher.Inked(), 0);

  for (int dialogue = 1; dialogue <= 4; ++dialogue) {
    game.PlayUntil("DialogueBox");
    const Handle<Text> line = game.Find("DialogueBox/Line")->Get<Text>();
    const int looks = watcher.Looks();
    while (game.CanTap("DialogueBox")) {
      watcher.FollowToItsEnd(game, line);
      game.Tap("DialogueBox");
      game.Step();
    }
    EXPECT_GT(watcher.Looks(), looks) << "dialogue " << dialogue;
    game.WaitUntilGone("DialogueBox");
  }
  EXPECT_EQ(watcher.FirstMisplaced(), "");
}

TEST(FirstSummon, IsCheckedAsAWholeBeforeAnythingIsSavedOrShown) {
  StoryJourney game;
  const int golives = game.GetInt("currency.C02");
  for (const Json& bad : {Summon(8), Summon(10), Json::Object()}) {
    EXPECT_ANY_THROW(first_summon::Apply(bad));
    EXPECT_EQ(game.Get("tutorial.temp.state"), "");

    game.Set("tutorial.temp.state", Json::Object({{"crackleResult", bad}}).Dump());
    EXPECT_FALSE(first_summon::LoadRewards());
    GameSaveManager::DeleteKey("tutorial.temp.state");
  }
  EXPECT_EQ(game.GetInt("tutorial.step"), 0);

  EXPECT_TRUE(first_summon::Apply(Summon(9)).back()._isNewPower);
  EXPECT_TRUE(first_summon::LoadRewards().value().back()._isNewPower);
  EXPECT_EQ(game.GetInt("currency.C02"), golives + 63);
  EXPECT_EQ(game.GetInt("powers.pp.PP4"), 7);

  game.Set("tutorial.temp.state", "{damaged");
  EXPECT_FALSE(first_summon::LoadRewards());
  EXPECT_EQ(first_summon::PowerFound(), "PP4");
}

// A retry would meet a server that has moved on, so the prologue takes what it can.
TEST(FirstSummon, ARewardThatCannotBeGrantedLeavesOnlyItsSlotEmpty) {
  StoryJourney game;
  const int golives = game.GetInt("currency.C02");
  const Json odd = Summon(
      5, "POWER",
      {Reward("C02", "SKIN"), Reward("C02", "ITEM", "many"), Reward("C02", "ITEM", 0), Reward("C02", "ITEM", -7)});
  EXPECT_EQ(first_summon::Apply(odd).size(), 6);
  EXPECT_EQ(game.GetInt("tutorial.step"), 1);
  EXPECT_EQ(game.GetInt("currency.C02"), golives + 35);
  EXPECT_EQ(game.GetInt("powers.pp.PP4"), 7);
  EXPECT_EQ(first_summon::LoadRewards().value().size(), 6);
  EXPECT_EQ(first_summon::PowerFound(), "PP4");

  GameSaveManager::DeleteKey("tutorial.temp.state");
  EXPECT_EQ(first_summon::Apply(Summon(9, "SKIN")).size(), 9);
  EXPECT_THAT(game.Get("tutorial.temp.state"), testing::HasSubstr(R"("cracklePowerFound":"PP4")"));
}

}  // namespace
}  // namespace brisquel

#include <gmock/gmock.h>

#include "core/audio/MusicManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/base/Time.h"
#include "engine/render/text/Text.h"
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

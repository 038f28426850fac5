/*
 * Runs the small widgets of the "Widgets" scene and checks what the player would see: fill
 * amounts, labels, positions and whether a node is still there. Each test sets a widget up, lets
 * frames pass with Step or RunFor, and reads the nodes back, mostly through Fill and Label.
 * Animated values are checked once on the way and once after the end, with some tolerance on the
 * way because frames do not fall on exact moments. The last test goes further, from gained
 * experience to badges, achievements and the save.
 */
#include "core/CoreTest.h"
#include "core/player/PlayerLevelController.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/DestroyObjectTimer.h"
#include "core/widgets/FilledBar.h"
#include "core/widgets/FillingBar.h"
#include "core/widgets/FillingNumber.h"
#include "core/widgets/IncrementImageAnimation.h"
#include "core/widgets/ScreenRatioCanvasScaler.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class WidgetsTest : public CoreTest {
 protected:
  WidgetsTest() {
    Boot();
    LoadScene("Widgets");
    // One frame, so that the scene's components have started before a test uses them.
    Step();
  }

  static float Fill(std::string_view bar) { return Node::Named(bar)->Child<Image>("Fill")->FillAmount(); }
  static std::string Label(std::string_view path) { return Scenes::Child<Text>(path)->GetText(); }
};

// Reports itself as ready and notes the achievements it is asked to unlock, in order.
struct NotingGames : GameServices {
  bool IsInitialized() const override { return true; }
  void Initialize() override {}
  void SignOut() override {}
  void UnlockAchievement(std::string_view name) override { unlocked.emplace_back(name); }

  std::vector<std::string> unlocked;
};

TEST_F(WidgetsTest, BarsAndNumbersCountUpInPlainDigitsAndEndFormatted) {
  Scenes::Child<FilledBar>("Count")->InitBar(300, 700, 1000);
  Scenes::Child<FillingBar>("Percent")->InitBar(20, 60, 100);
  Scenes::Child<FillingNumber>("Number")->SetFinalValue(12500);
  Scenes::Child("Number")->Show();

  // Half a second is halfway for the count, 300 to 700 giving 500, and for the number, 12500
  // giving about 6250. The percent bar is a quarter of the way from 0.2 to 0.6, so it takes
  // longer.
  RunFor(0.5f);
  EXPECT_NEAR(Fill("Count"), 0.5f, 0.01f);
  EXPECT_THAT(Label("Count/Label"), MatchesRegex("(499|500)/1000"));
  EXPECT_NEAR(Fill("Percent"), 0.3f, 0.01f);
  EXPECT_THAT(Label("Number"), MatchesRegex("6[0-9]{3}"));

  RunFor(2);
  EXPECT_NEAR(Fill("Count"), 0.7f, 0.01f);
  EXPECT_EQ(Label("Count/Label"), "700/1.000");
  EXPECT_FLOAT_EQ(Fill("Percent"), 0.6f);
  EXPECT_EQ(Label("Number"), "12.500");
}

TEST_F(WidgetsTest, ABarIsFullBeyondItsCapAndStopsWhenSet) {
  const auto bar = Scenes::Child<FilledBar>("Count");
  bar->InitBar(0, 1500, 1000);
  // After two frames the bar is already full: above the cap it does not climb there from 0.
  Step(2);
  EXPECT_EQ(Fill("Count"), 1);

  bar->SetBarAtFillingAndSetText(1, 4, "+ 30");
  Scenes::Child<FilledBar>("Bare")->SetBarAtFillingAndSetText(3, 4, "unseen");
  // Long enough for the count to 1500 to have gone on. The fill and the text must stay as they
  // were set, so setting them ends the count.
  RunFor(2);
  EXPECT_EQ(Fill("Count"), 0.25f);
  EXPECT_EQ(Label("Count/Label"), "+ 30");
  EXPECT_EQ(Fill("Bare"), 0.75f);
}

TEST_F(WidgetsTest, ABonusDriftsInwardsAndTimersDestroy) {
  // Made before the loop, so the loop's 2 x 62 steps count towards its lifetime as well as the
  // seconds after it.
  const auto timed = Node::Create("Timed")->Add<DestroyObjectTimer>();
  // From x = 0 the bonus moves right to 1.5, and from x = 3 it moves left to 1.5. The tilt follows
  // the direction.
  for (const auto& [x, inwards] : {std::pair{0.0f, 1.0f}, {3.0f, -1.0f}}) {
    const auto bonus = Node::Create("Bonus");
    bonus->Add<SpriteRenderer>();
    bonus->Add<IncrementImageAnimation>()->Init({x, 2}, Sprite());
    Step(50);
    EXPECT_NEAR(bonus->Position().x, x + 1.5f * inwards, 0.02f);
    EXPECT_NEAR(bonus->Position().y, 3.25f, 0.01f);
    EXPECT_EQ(bonus->Rotation(), -22 * inwards);
    Step(12);
    EXPECT_FALSE(bonus);
  }
  RunFor(7.8f);
  EXPECT_TRUE(timed);
  RunFor(0.3f);
  EXPECT_FALSE(timed);
}

TEST_F(WidgetsTest, AClickAnimatesItsButton) {
  Tap("Bouncy");
  EXPECT_EQ(Scenes::Child<Animator>("Bouncy")->CurrentState(), "ClickAnimation");
}

TEST_F(WidgetsTest, CurtainsFillOnlyTheMarginsThatThereAre) {
  const auto letterbox = Scenes::Child<ScreenRatioCanvasScaler>("Letterbox");
  EXPECT_FALSE(Node::Find("Top") || Node::Find("Left"));
  letterbox->Fit({1080, 2340});
  // The numbers agree with a 1080 x 1920 picture and curtains that reach 10 further than the
  // margin: (2340 - 1920) / 2 + 10 = 220, and below (1440 - 1080) / 2 + 10 = 190.
  EXPECT_EQ(Node::Named("Bottom")->Size(), Vec2(1080, 220));
  letterbox->Fit({1440, 1920});
  EXPECT_EQ(Node::Named("Right")->Size(), Vec2(190, 1920));
  // Fitting again removes the curtains of the fit before.
  EXPECT_FALSE(Node::Find("Bottom"));
}

TEST_F(WidgetsTest, ExperienceRaisesLevelsWithTheirBadgesAndAchievements) {
  const auto& games = Platform::Install<GameServices, NotingGames>();
  // Sets the level and the experience still missing for the next one, adds the gain, and gives the
  // panel's text after a reload.
  const auto gain = [](int level, int missing, int xp) {
    GameSaveManager::SaveKeyToFile("status.level", level);
    GameSaveManager::SaveKeyToFile("status.xpForNextLevel", missing);
    PlayerLevelController::AddPlayerXp(xp, false);
    Scenes::Child<PlayerLevelController>("LevelPanel")->LoadPlayerXpPanel();
    return Label("Level") + ": " + Label("XpBar/Label");
  };
  EXPECT_EQ(Label("XpBar/Label"), "0/500 XP");
  EXPECT_EQ(gain(1, 500, 500), "2: 0/500 XP");
  // A negative gain changes nothing: 1 of 500 was missing and still is.
  EXPECT_EQ(gain(4, 1, -5), "4: 499/500 XP");
  // One point reaches level 95, and the other 25000 pay for ten levels of 2500, up to 105.
  EXPECT_EQ(gain(94, 1, 25001), "105: 0/2500 XP");
  // 100 points reach level 10, 1000 more reach 11, and 200 are left over.
  EXPECT_EQ(gain(9, 100, 1300), "11: 200/1000 XP");
  EXPECT_FLOAT_EQ(Fill("XpBar"), 0.2f);
  EXPECT_EQ(GameSaveManager::LoadValueFromFile("notification"), R"({"statusLvSteps":{"95":1,"10":1}})");
  // Level 10 was crossed in the last gain. The earlier jump from 94 to 105 unlocked nothing.
  EXPECT_THAT(games.unlocked, ElementsAre("LEVEL_10"));

  // The badge's own sync has kept the whole gain, not half of it.
  Boot();
  EXPECT_EQ(GameSaveManager::LoadValueFromFile("status.level"), "11");
  EXPECT_EQ(GameSaveManager::LoadValueFromFile("status.xpForNextLevel"), "800");
}

}  // namespace
}  // namespace brisquel

/*
 * Walks through the collection of pops, its worlds and its skins, by taps on named widgets.
 * Players are given pops or skins beforehand, win them in a level or claim them from the mail. The
 * tests follow the notification dots to what is new and check which choices last: looking at a
 * world or skin is only a preview until something selects it. Sprites are compared where the looks
 * matter, and restarts show what was kept.
 */
#include "core/assets/AssetBundlesManager.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "journeys/home/HomeSteps.h"
#include "journeys/levels/LevelJourney.h"

namespace brisquel {
namespace {

TEST(Showcase, LeadsByItsDotsToANewlyCollectedPop) {
  LevelJourney game(PlayerKind::Ready);
  game.Win();
  game.GoToScene("MainMenu");
  ASSERT_TRUE(game.IsShown("ShowcaseNavigationButton/Dot"));
  game.Tap("ShowcaseNavigationButton");
  EXPECT_TRUE(game.IsShown("SwitchWorldButton/Dot"));
  // Each dotted pop is opened once, and that is what clears its dot. The dots on the two buttons
  // that lead here must go with the last of them.
  for (const auto& dot : game.FindAll("PopsView/Dot")) {
    game.Tap(dot->Parent()->Name());
    // The first digit may not be 0, so a pop that is marked as new but counted as "0" fails.
    EXPECT_THAT(game.TextOf("Collected"), testing::MatchesRegex("COLLECTED: [1-9][0-9]*"));
    game.Tap("WatchPopPanel/Close");
  }
  for (const char* dot : {"PopsView/Dot", "SwitchWorldButton/Dot", "ShowcaseNavigationButton/Dot"}) {
    EXPECT_FALSE(game.IsShown(dot)) << dot;
  }
  game.RestartAndCompare();
}

TEST(Showcase, AwardsCompleteShelvesAndPagesPastMissingPops) {
  Journey game(PlayerKind::Ready, [](server::Player& player) {
    // Only some of the first world's pops are given, which leaves gaps at 1, 3, 4 and 6 for the
    // paging to skip.
    for (const char* code : {"P2W1", "P5W1", "P7W1", "P8W1"}) player.pops[code].total = 12;
  });
  game.Tap("ShowcaseNavigationButton");
  EXPECT_EQ(SpriteOf(game, "Medals/Left1"), "MedalLocked");
  EXPECT_EQ(SpriteOf(game, "Medals/Right2"), "MedalMythic");
  EXPECT_TRUE(game.IsShown("Vacancy1") && !game.IsShown("Pop1"));

  game.Tap("Pop5");
  EXPECT_EQ(SpriteOf(game, "Jade"), "Jade2");
  // From pop 5 this passes over 4 and 3 to pop 2. That is the first one owned, so there is no
  // Previous from it.
  game.Tap("WatchPopPanel/Previous");
  EXPECT_EQ(game.TextOf("PopName"), "Daisy");
  EXPECT_FALSE(game.CanTap("WatchPopPanel/Previous"));
  for (const char* next : {"P5W1", "P7W1", "P8W1"}) {
    game.Tap("WatchPopPanel/Next");
    EXPECT_EQ(SpriteOf(game, "WatchPopPanel/Pop"), next);
  }
  EXPECT_FALSE(game.CanTap("WatchPopPanel/Next"));
  // Lights are numbered from 0 and pops from 1, so pop 8 lights Light7, and no other light may
  // keep a ring.
  EXPECT_TRUE(game.IsShown("Light7/Ring") && game.FindAll("Lights/Ring").size() == 1);

  game.Tap("WatchPopPanel/Close");
  game.Tap("SwitchWorldButton");
  game.Tap("SwitchWorldPanel/Next");
  EXPECT_TRUE(game.IsShown("Select/Tick"));
  game.Tap("SelectSkinButton");
  EXPECT_TRUE(game.IsShown("Select/Tick") && !game.IsShown("SelectSkinPanel/Next"));
  // What is worn is a choice that is made: it keeps its colour, where steel would say that it is disabled.
  EXPECT_THAT(game.Find("Select")->Get<Image>()->GetSprite().Name(), testing::HasSubstr("Button-go"));
}

// The world goes from 1 to 2 by tapping a pop in it, then to 3 by Select. The previews before and
// after those are dropped, so the restart must come back to world 3.
TEST(Showcase, KeepsAPreviewedWorldOnlyWhenItIsSelectedOrItsPopIsTapped) {
  Journey game(PlayerKind::Rich);
  game.Tap("ShowcaseNavigationButton");
  game.Tap("SwitchWorldButton");
  game.Tap("SwitchWorldPanel/Previous");
  EXPECT_EQ(game.TextOf("WorldName"), "Tasty Jungle");
  game.Tap("HomeNavigationButton");
  game.Tap("ShowcaseNavigationButton");
  EXPECT_EQ(game.TextOf("WorldName"), "Mushroom Park");

  // The panel is still open after the way home and back, so it needs no tap on SwitchWorldButton.
  game.Tap("SwitchWorldPanel/Next");
  game.Tap("Pop9");
  EXPECT_EQ(game.TextOf("PopName"), "Goldie Star");
  EXPECT_EQ(game.GetInt("showcase.worldSet"), 2);
  game.Tap("WatchPopPanel/Close");

  game.Tap("SwitchWorldButton");
  game.Tap("SwitchWorldPanel/Next");
  game.Tap("Select");
  EXPECT_FALSE(game.IsShown("SwitchWorldPanel"));
  game.Tap("SwitchWorldButton");
  game.Tap("SwitchWorldPanel/Next");
  game.RestartAndCompare();
  game.Tap("ShowcaseNavigationButton");
  EXPECT_EQ(SpriteOf(game, "Pop1"), "P1W3");
}

TEST(Skins, TheMailedOneIsWornInALevel) {
  Journey game(PlayerKind::Ready, [](server::Player& player) { player.GiveSkin("SK3"); });
  ClaimWelcomeMail(game);
  game.Tap("ShowcaseNavigationButton");
  game.Tap("SelectSkinButton");
  // Fetches the sprite anew at each call, since it changes with the animation and with the skin
  // being viewed.
  const auto face = [&] { return game.Find("Classic12/Face")->Get<Image>()->GetSprite(); };
  game.Tap("SelectSkinPanel/Next");
  game.WaitUntil([&] { return face().Name() == "C12b"; }, "the animated skin's second frame");
  // Viewing SK3 leaves the dot alone, as it stands for the mailed skin on the next page.
  EXPECT_TRUE(game.IsShown("SelectSkinButton/Dot"));

  game.Tap("SelectSkinPanel/Next");
  game.Run(0.3f);
  EXPECT_EQ(game.TextOf("SkinName"), "Limited Bowler Skin");
  // A sprite name such as C12 does not tell the skin, so the sprite itself is compared with the
  // one in the skin's bundle.
  EXPECT_TRUE(face() == AssetBundlesManager::GetSprite("pops_classicSK4", "C12"));
  EXPECT_FALSE(game.IsShown("SelectSkinButton/Dot"));
  game.Tap("Select");
  game.WaitFor("PopsView");

  game.RestartAndCompare();
  StartLevel(game, kFirstLevel);
  WaitForPlay(game);
  // Any classic pop may be the one found, so its own name is used to look up its counterpart in
  // SK4.
  const Sprite worn = game.Find("ClassicPop")->Get<SpriteRenderer>()->GetSprite();
  EXPECT_TRUE(worn == AssetBundlesManager::GetSprite("pops_classicSK4", worn.Name()));
}

}  // namespace
}  // namespace brisquel

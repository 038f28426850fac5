/*
 * Opens the quick menu from the options scene and checks what its destinations show and what they
 * leave behind. The first test raises one alert group at a time and expects a dot on the matching
 * destination and on the button that opens the menu. The second taps the supply destination and
 * reads the request it stores for the shop.
 */
#include <gtest/gtest.h>

#include "core/alerts/AlertsNotificationManager.h"
#include "core/navigation/QuickMenuController.h"
#include "driver/Journey.h"
#include "engine/storage/Preferences.h"
#include "journeys/LookCheck.h"

namespace brisquel {
namespace {

TEST(QuickMenu, MarksEachDestinationThatHasNews) {
  const std::pair<std::string, std::string> cases[] = {{"worldsStarGifts", "ToAdventure"},
                                                       {"starGifts.w2.D0", "ToAdventure"},
                                                       {"difficultyUnlocked.w3", "ToAdventure"},
                                                       {"showcasePops", "ToHome"},
                                                       {"showcaseSkins", "ToHome"},
                                                       {"avatars", "ToStatus"},
                                                       {"statusLvSteps", "ToStatus"},
                                                       {"powers", "ToMyTeam"}};
  Journey game;
  game.GoToScene("OptionsMenu");
  game.Tap("OpenQuickMenuButton");
  ExpectOneLook(game, {"ToAdventure", "ToHome", "ToStatus", "ToMyTeam", "ToSupply"});
  EXPECT_FALSE(game.IsShown("QuickMenu/Dot"));
  for (const auto& [group, destination] : cases) {
    SCOPED_TRACE(group);
    AlertsNotificationManager::AddNotification(group, "1");
    QuickMenuController::RefreshBadges();
    EXPECT_TRUE(game.IsShown(destination + "/Dot"));
    EXPECT_TRUE(game.IsShown("OpenQuickMenuButton/Dot"));
    // The exact count catches a group that lights up a second destination besides the expected
    // one.
    EXPECT_EQ(game.FindAll("QuickMenu/Dot").size(), 2u);
    // Without this, an alert from an earlier case could light its own destination during a later
    // one and spoil the count.
    AlertsNotificationManager::RemoveNotificationGroup(group);
  }
}

TEST(QuickMenu, AsksTheShopForItsSupplySection) {
  Journey game;
  game.GoToScene("OptionsMenu");
  // An unsaved change holds the screen, so that the shop does not take the request at once.
  game.Tap("VibrationSwitch");
  game.Tap("OpenQuickMenuButton");
  game.Tap("ToSupply");
  // The request is still in the preferences because the shop scene, which would take it, has not
  // been entered yet.
  EXPECT_EQ(Preferences::GetInt(QuickMenuController::kSupplyPreference), 1);
}

}  // namespace
}  // namespace brisquel

/*
 * Gathers the news of the destinations into dots, and sends a chosen destination either straight
 * to a scene change or to the screen that guards its unsaved changes. That screen is looked up
 * once, from the game state, and the lookup belongs in Start because a screen such as
 * OptionsController sets the state in its Awake.
 */
#include "core/navigation/QuickMenuController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/navigation/ChangeSceneAlertBase.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "rules/Worlds.h"

namespace brisquel {
namespace {

// Not a scene of its own, but a section of the shop.
constexpr char kSupplyDestination[] = "SupplyMenu";
constexpr char kShopScene[] = "ShopMenu";

bool HasBadge(std::string_view group) {
  return AlertsNotificationManager::CheckNotificationGroup(group);
}

bool HasAdventureBadge() {
  // Worlds count from 1 and difficulties from 0, as the badge names expect. The search stops at
  // the first badge found.
  for (int world = 1; world <= rules::kWorlds; ++world) {
    if (HasBadge(badge::DifficultyUnlocked(world))) return true;
    for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty) {
      if (HasBadge(badge::StarGifts(world, difficulty))) return true;
    }
  }
  return HasBadge(badge::kWorldsStarGifts);
}

// Empty on a screen that may be left without asking.
Handle<ChangeSceneAlertBase> GuardedScreen() {
  // A new screen that can hold unsaved changes needs a case here, or the menu leaves it without
  // asking.
  switch (GameManagerScript::Instance()._gameState) {
    case GameState::MyTeamMenu:
      return Node::Named("MyTeamController")->Get<ChangeSceneAlertBase>();
    case GameState::OptionsMenu:
      return Node::Named("OptionsController")->Get<ChangeSceneAlertBase>();
    default:
      return {};
  }
}

}  // namespace

void QuickMenuController::RefreshBadges() {
  if (const auto menu = Node::Find("QuickMenu")) menu->Get<QuickMenuController>()->LoadNotification();
}

void QuickMenuController::Awake() {
  _quickMenuPanel = Child("QuickMenuPanel");
  Child<Button>("OpenQuickMenuButton")->OnClick(this, &QuickMenuController::ShowQuickMenuPanel);
  Child<Button>("CloseQuickMenuButton")->OnClick(this, &QuickMenuController::CloseQuickMenuPanel);
  Child<Button>("QuickMenuCover")->OnClick(this, &QuickMenuController::CloseQuickMenuPanel);
}

void QuickMenuController::Start() {
  _guardedScreen = GuardedScreen();
  LoadNotification();
}

void QuickMenuController::LoadNotification() const {
  const std::pair<const char*, bool> destinations[] = {
      {"ToAdventure", HasAdventureBadge()},
      {"ToHome", HasBadge(badge::kShowcasePops) || HasBadge(badge::kShowcaseSkins)},
      {"ToStatus", HasBadge(badge::kAvatars) || HasBadge(badge::kStatusLvSteps)},
      {"ToMyTeam", HasBadge(badge::kPowers)},
      {"ToSupply", AlertsNotificationManager::CheckSupplyDrillers()},
  };
  bool anyNews = false;
  for (const auto& [button, hasNews] : destinations) {
    Child(button)->Child("Dot")->SetShown(hasNews);
    anyNews |= hasNews;
  }
  // The button that opens the menu sums up the list, so news in a single destination shows even
  // while the panel is closed.
  Child("OpenQuickMenuButton/Dot")->SetShown(anyNews);
}

void QuickMenuController::GoToScene(std::string sceneToLoad) const {
  if (sceneToLoad == kSupplyDestination) {
    // The scene name cannot carry a section, so the wish goes into Preferences before the name is
    // swapped: "SupplyMenu" sets 1 and travels on as "ShopMenu", also to a guarded screen.
    Preferences::SetInt(kSupplyPreference, 1);
    sceneToLoad = kShopScene;
  }
  if (!_guardedScreen) return SceneChange::Forward(sceneToLoad);
  _guardedScreen->ShowChangeSceneAlert(sceneToLoad);
  CloseQuickMenuPanel();
}

}  // namespace brisquel

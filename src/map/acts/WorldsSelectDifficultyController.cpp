/*
 * Runs the list from which the player picks a world's difficulty. Awake sets up the entries,
 * locked or open, and their dots, then connects the buttons. A choice goes through SetDifficulty,
 * which reloads the acts and the star gifts, updates the badge and the mark, and saves it. The
 * dots are reloaded only when the choice used up a notification.
 */
#include "map/acts/WorldsSelectDifficultyController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/navigation/QuickMenuController.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Adventure.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "map/MapKeys.h"
#include "map/MapScreen.h"
#include "map/Progress.h"
#include "map/acts/WorldActsController.h"
#include "map/worlds/WorldsStarsProgressionController.h"

namespace brisquel {
namespace {

using Self = WorldsSelectDifficultyController;

constexpr const char* kDifficultiesColors[] = {"<color=#ff7f03>CHALLENGER</color>", "<color=#f400ff>VETERAN</color>",
                                               "<color=#ff050c>INSANE</color>"};

// Looks for this one difficulty, while HasWorldBadge asks about the whole group.
bool IsNew(int world, int difficulty) {
  return AlertsNotificationManager::CheckNotification(badge::DifficultyUnlocked(world),
                                                      rules::DifficultyCode(difficulty));
}

}  // namespace

void WorldsSelectDifficultyController::Awake() {
  _world = GameManagerScript::Instance()._world;
  _currentDifficultyButton = Child("CurrentDifficultyButton");
  _selectDifficultyPanel = Child("SelectDifficultyPanel");
  _worldsController = Scenes::Child<WorldActsController>("WorldActsController");
  _rewardsController = Scenes::Child<WorldsStarsProgressionController>("StarGifts");
  // The setup reads the world and the button found above, so those lines come first.
  SetupPanel();
  LoadNotification();

  _currentDifficultyButton->Get<Button>()->OnClick(this, &Self::ToggleDifficultyPanel);
  Child<Button>("CloseDifficultyButton")->OnClick(this, &Self::ToggleDifficultyPanel);
  for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty) {
    // All entries share one handler, and the bound number tells it which was clicked.
    Entry(difficulty)->Child<Button>("Choice")->OnClick(this, &Self::SetDifficulty, difficulty);
  }
}

void WorldsSelectDifficultyController::SetupPanel() const {
  ShowDifficulty(_currentDifficultyButton, ChosenDifficulty(_world));
  for (int index = 0; index < rules::kDifficulties; ++index) {
    // The first difficulty is open whatever the save says. That also keeps the hint of a locked
    // entry from looking up a name before the first.
    SetDifficultySelectButton(index, index == 0 || index < save::OpenDifficulties(_world));
  }
  MarkChosen(ChosenDifficulty(_world));
}

void WorldsSelectDifficultyController::MarkChosen(int difficulty) const {
  for (int index = 0; index < rules::kDifficulties; ++index)
    Entry(index)->Child("Chosen")->SetShown(index == difficulty);
}

void WorldsSelectDifficultyController::SetDifficultySelectButton(int index, bool unlocked) const {
  const auto entry = Entry(index);
  ShowDifficulty(entry->Child("Choice"), index);
  entry->Child("Glow")->SetShown(unlocked);
  entry->Child("Choice")->SetShown(unlocked);
  entry->Child("Locked")->SetShown(!unlocked);
  if (unlocked) return;
  // The hint names the difficulty below the locked one: index 1 takes name 0, CHALLENGER. The
  // chapter is the last of this world, as chapters are numbered on through the worlds.
  entry->Child<Text>("Hint")->SetRichText(fmt::format("Unlock by completing Act III Chapter {} on {} difficulty",
                                                      _world * rules::kLevelsPerWorld, kDifficultiesColors[index - 1]));
}

void WorldsSelectDifficultyController::LoadNotification() const {
  for (int difficulty = 0; difficulty < rules::kDifficulties; ++difficulty) {
    const bool hasGift = AlertsNotificationManager::CheckNotificationGroup(badge::StarGifts(_world, difficulty));
    // A dot stands for a waiting star gift or for a difficulty not yet chosen since it was
    // unlocked.
    Entry(difficulty)->Child("Dot")->SetShown(hasGift || IsNew(_world, difficulty));
  }
  _currentDifficultyButton->Child("Dot")->SetShown(HasWorldBadge(_world));
}

void WorldsSelectDifficultyController::SetDifficulty(int difficulty) const {
  // Puts the difficulty into the game manager before the rewards reload, which get no number
  // passed to them.
  _worldsController->LoadWorldDifficulty(difficulty);
  _rewardsController->ReloadDifficulty();
  ToggleDifficultyPanel();
  ShowDifficulty(_currentDifficultyButton, difficulty);
  MarkChosen(difficulty);
  // ChosenDifficulty reads this key, so the world opens with the same choice next time.
  GameSaveManager::SaveKeyToFileAndSync(keys::kDifficultySet(_world), difficulty);
  // Without a notification to remove the dots stay as they are.
  if (!IsNew(_world, difficulty)) return;

  // Must come before both refreshes, or they would still find the notification and keep its dots.
  AlertsNotificationManager::RemoveNotification(badge::DifficultyUnlocked(_world), rules::DifficultyCode(difficulty));
  QuickMenuController::RefreshBadges();
  LoadNotification();
}

}  // namespace brisquel

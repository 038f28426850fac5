/*
 * Turns through the open worlds, previews each by reloading the whole showcase, and stores the one
 * that is chosen. _worldSelected is the world in preview and _worldSet the stored one; the tick,
 * the Select button and the return to the stored world on hiding all rest on comparing the two.
 */
#include "home/showcase/ShowcaseSwitchWorldController.h"

#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Adventure.h"
#include "home/Carousel.h"
#include "home/showcase/SelectButton.h"
#include "home/showcase/ShowcasePageController.h"

namespace brisquel {

void ShowcaseSwitchWorldController::Awake() {
  _showcaseController = GetNode()->FindAbove<ShowcasePageController>();
  _selectWorldButton = Child<Button>("Select");
  LoadUnlockedWorlds();
  Child<Button>("Next")->OnClick(this, &ShowcaseSwitchWorldController::SelectNextWorld);
  Child<Button>("Previous")->OnClick(this, &ShowcaseSwitchWorldController::SelectPrevWorld);
  _selectWorldButton->OnClick(this, &ShowcaseSwitchWorldController::SelectWorld);
}

void ShowcaseSwitchWorldController::OnDisable() {
  // After a choice the two are equal and nothing is reloaded. Only a preview that was left
  // unstored is undone.
  if (_worldSelected != _worldSet) Preview(_worldSet);
}

void ShowcaseSwitchWorldController::LoadUnlockedWorlds() {
  // The page loads its first world from the same value, so no preview is needed here to make the
  // two agree.
  _worldSet = _worldSelected = ShowcasePageController::StoredWorld();
  CheckSelectedTick();
  for (int world = 1; world <= GeneralInfo::GetTotalWorlds(); ++world) {
    if (save::IsWorldOpen(world)) _unlockedWorlds.push_back(world);
  }
}

void ShowcaseSwitchWorldController::CheckSelectedTick() const {
  ShowAsSelected(*_selectWorldButton, _worldSelected == _worldSet);
}

// From world 1, a step of 1 asks for position 1, which holds world 2.
void ShowcaseSwitchWorldController::Turn(int step) {
  // Worlds open in order, so a world's position is its number less one.
  Preview(_unlockedWorlds.at(WrapAround(_worldSelected - 1 + step, std::ssize(_unlockedWorlds))));
}

void ShowcaseSwitchWorldController::Preview(int world) {
  _worldSelected = world;
  _showcaseController->ReloadShowcase(world);
  CheckSelectedTick();
}

void ShowcaseSwitchWorldController::SelectWorld() {
  if (_worldSelected != _worldSet) SelectWorldFromWatchPop();
}

void ShowcaseSwitchWorldController::SelectWorldFromWatchPop() {
  // Must come before the toggle below: hiding the switcher runs OnDisable, which would take the
  // cabinet back to the old world while the two still differ.
  _worldSet = _worldSelected;
  GameSaveManager::SaveKeyToFileAndSync(ShowcasePageController::kWorldSetKey, _worldSet);
  CheckSelectedTick();
  _showcaseController->ToggleSwitchWorldPanel();
}

}  // namespace brisquel

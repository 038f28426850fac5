/*
 * Turns the saved tutorial step into a stage, and builds the scene object that carries on from
 * there. The caller asks Due first and then starts the matching part.
 */
#include "core/startup/TutorialEntry.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"

namespace brisquel {
namespace {

constexpr int kLastStep = 3;

}  // namespace

// Step 0, or no saved step, gives the prologue, 1 and 2 the guided menus, and 3 or more Finished.
TutorialEntry::Stage TutorialEntry::Due() {
  const int step = GameSaveManager::LoadValueFromFile(keys::kTutorialStep, 0);
  if (step == 0) return Stage::Prologue;
  return step >= kLastStep ? Stage::Finished : Stage::GuidedMenus;
}

void TutorialEntry::StartPrologue() {
  AssetBundlesManager::Instantiate("intro_ui_tutorial", "TutorialPrologue")->AddByName("TutorialPrologueController");
}

void TutorialEntry::StartGuidedMenus() {
  Node::Create("TutorialMenuController")->AddByName("TutorialMenuController");
}

}  // namespace brisquel

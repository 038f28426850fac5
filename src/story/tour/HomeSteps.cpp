/*
 * Leads the player around the home screen in two visits. The first plays dialogues 8 and 9 around
 * an unlock and ends by pointing at the team button. The second, with dialogues 14 to 18, goes
 * through the showcase and the inventory and then ends the tour. Each step names its successor,
 * which a dialogue's end, a tap or a loaded scene sets off.
 */
#include "core/game/GameManagerScript.h"
#include "core/navigation/SceneChange.h"
#include "story/tour/TutorialMenuController.h"

namespace brisquel {
namespace {

constexpr TapHint::Place kAtMyTeam{{-153, -503}};
constexpr TapHint::Place kAtShowcaseTab{{-176, -896}, TapHint::kSmall};
constexpr TapHint::Place kAtHomeTab{{124, -889}, TapHint::kSmall};
constexpr TapHint::Place kAtInventory{{250, 739}, TapHint::kFromLeft};
// At the button's far end, so that the glove leaves its label clear.
constexpr TapHint::Place kAtCloseInventory{{-150, -860}, TapHint::kSmall};

// Over the inventory.
constexpr int kLayerOrder = 36;
// Between the other two, so that the button shows above the hint's layer and the hand above the
// button.
constexpr int kControlOrder = 37;
constexpr int kHandOrder = 38;

}  // namespace

void TutorialMenuController::HomeLoadedCallback() {
  PlayDialogue(8, &TutorialMenuController::PowersMachineUnlocked);
}

void TutorialMenuController::PowersMachineUnlocked() {
  ShowUnlock("TutPMUnlockedPanel", "PowersMachineUnlocked", &TutorialMenuController::PMUnlockedDialogue);
}

void TutorialMenuController::PMUnlockedDialogue() {
  PlayDialogue(9, &TutorialMenuController::GoToMyTeam);
}

void TutorialMenuController::GoToMyTeam() {
  Node::Named("MyTeamButton")->SetOrder(kHighlightOrder);
  PointAt(kAtMyTeam);
  // Waits for the scene and not for the tap, since the button's own listener makes the change. The
  // raised order needs no undoing: the button goes with its scene.
  OnNextScene(&TutorialMenuController::MyTeamLoadedCallback);
}

void TutorialMenuController::GoToShowcase() {
  // Listens before the load is asked for, so that its end can't be missed.
  OnNextScene(&TutorialMenuController::SelectShowcaseButton);
  GameManagerScript::LoadScene(kMainMenuScene);
}

void TutorialMenuController::SelectShowcaseButton() {
  PointAt(kAtShowcaseTab);
  Highlight(Node::Named("ShowcaseNavigationButton"), &TutorialMenuController::ShowShowcaseDialogue);
}

void TutorialMenuController::ShowShowcaseDialogue() {
  RemoveHint();
  PlayDialogue(14, &TutorialMenuController::UnlockWaex);
}

void TutorialMenuController::UnlockWaex() {
  ShowUnlock("TutWAEXUnlockedPanel", "WAEXUnlocked", &TutorialMenuController::WaexUnlocked);
}

void TutorialMenuController::WaexUnlocked() {
  PlayDialogue(15, &TutorialMenuController::ReturnToHomeAfterWaex);
}

void TutorialMenuController::ReturnToHomeAfterWaex() {
  PointAt(kAtHomeTab);
  Highlight(Node::Named("HomeNavigationButton"), &TutorialMenuController::TapInventoryButton);
}

void TutorialMenuController::TapInventoryButton() {
  // The hint is still up from the home tab, so this moves it.
  PointAt(kAtInventory);
  Highlight(Node::Named("InventoryButton"), &TutorialMenuController::ShowInventoryDialogue);
}

void TutorialMenuController::ShowInventoryDialogue() {
  RemoveHint();
  PlayDialogue(16, &TutorialMenuController::CloseInventory);
}

void TutorialMenuController::CloseInventory() {
  PointAt(kAtCloseInventory);
  // Must follow PointAt, which makes the hint. Its usual orders would leave it beneath the
  // inventory.
  _hint->SetOrders(kLayerOrder, kHandOrder);
  const auto button = Node::Named("CloseInventoryButton");
  button->SetOrder(kControlOrder);
  TakeOver(button, &TutorialMenuController::HomeAfterInventory);
}

void TutorialMenuController::HomeAfterInventory() {
  RemoveHint();
  // TakeOver removed the button's own listeners, so the tour has to close the inventory itself.
  Node::Named("PlayerInventory")->Destroy();
  PlayDialogue(17, &TutorialMenuController::UnlockHUD);
}

void TutorialMenuController::UnlockHUD() {
  ShowUnlock("TutHUDUnlockedPanel", "HUDUnlocked", &TutorialMenuController::LastDialogue);
}

void TutorialMenuController::LastDialogue() {
  PlayDialogue(18, &TutorialMenuController::TutorialEnded);
}

void TutorialMenuController::TutorialEnded() {
  // The node is kept across scenes, so no scene change would remove it.
  DestroyNode();
}

}  // namespace brisquel

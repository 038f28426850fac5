/*
 * Drives the tour's steps. Waking picks the entry point from the saved step, and the helpers then
 * join each step to the next through a loaded scene, a finished dialogue or a tap.
 */
#include "story/tour/TutorialMenuController.h"

#include "core/game/GameManagerScript.h"
#include "core/navigation/SceneChange.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "data/save/Profile.h"
#include "engine/scene/Scenes.h"
#include "shop/summons/reveal/CrackleMomentController.h"
#include "story/Tutorial.h"

namespace brisquel {

void TutorialMenuController::Awake() {
  // Before any load below, or the tour would go with the old scene.
  GetNode()->KeepAcrossScenes();
  switch (save::TutorialStep()) {
    case tutorial::kStarted:
      // The prologue loads the reveal.
      return OnNextScene(&TutorialMenuController::CrackleLoadedCallback);
    case tutorial::kSummoned:
      LoadSavedCrackleRewards();
      return GameManagerScript::LoadScene(CrackleMomentController::kScene);
    case tutorial::kNamed:
      OnNextScene(&TutorialMenuController::HomeLoadedCallback);
      return GameManagerScript::LoadScene(kMainMenuScene);
  }
}

void TutorialMenuController::OnNextScene(Step next) {
  Scenes::Loaded().Add(this, [this, next] {
    // Removed before the step runs: a step that calls OnNextScene itself would otherwise lose its
    // new listener.
    Scenes::Loaded().RemoveAllOf(this);
    (this->*next)();
  });
}

void TutorialMenuController::PlayDialogue(int number, Step next) {
  // Empty at first, and again after a scene change has taken the controller away.
  if (!_dialogueController) _dialogueController = DialoguesController::Create();
  _dialogueController->InitDialog(tutorial::DialogueCode(number), Bind(this, next), true);
}

// The popup closes itself at the tap.
void TutorialMenuController::ShowUnlock(std::string name, std::string_view icon, Step next) {
  const auto popup =
      ClaimedRewardAnimation::Open(ClaimedRewardAnimation::kTutorial, icon, 1, "NEW TECHNOLOGY UNLOCKED");
  popup->GetNode()->SetName(std::move(name));
  OnTap(popup->GetNode(), next);
}

void TutorialMenuController::PointAt(TapHint::Place place) {
  if (_hint) return _hint->MoveTo(place);
  _hint = TapHint::Create(place);
}

void TutorialMenuController::RemoveHint() {
  // There must be a hint. The handle is emptied as well, so that the next PointAt makes a new one.
  std::exchange(_hint, {})->DestroyNode();
}

void TutorialMenuController::OnTap(const Handle<Node>& control, Step next) {
  const auto button = control->Get<Button>();
  button->OnClick(this, [this, button, next] {
    // Takes away all of the tour's listeners on this button, including the one that Highlight
    // adds, and leaves the screen's own.
    button->Clicked().RemoveAllOf(this);
    (this->*next)();
  });
}

void TutorialMenuController::Highlight(const Handle<Node>& control, Step next, int order) {
  // The usual order is noted before the control is raised, and put back before the next step runs.
  control->Get<Button>()->OnClick(this, [control, usual = control->Order()] { control->SetOrder(usual); });
  control->SetOrder(order);
  OnTap(control, next);
}

void TutorialMenuController::TakeOver(const Handle<Node>& control, Step next) {
  const auto button = control->Get<Button>();
  button->Clicked().Clear();
  button->OnClick(this, next);
}

}  // namespace brisquel

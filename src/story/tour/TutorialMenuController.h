#pragma once

#include <optional>

#include "core/dialogue/DialoguesController.h"
#include "engine/ui/Button.h"
#include "story/TapHint.h"

namespace brisquel {

// The guided tour of the menus, which outlives scene changes. The screens run as usual: it talks, points at one
// control at a time, and listens to it after the screen's own listeners. Each step arranges what starts the next.
class TutorialMenuController final : public Component {
 private:
  using Step = void (TutorialMenuController::*)();

  // Just above the hint's usual layer.
  static constexpr int kHighlightOrder = 19;

  void Awake() override;

  void OnNextScene(Step next);
  void PlayDialogue(int number, Step next);
  void ShowUnlock(std::string name, std::string_view icon, Step next);
  // Makes the hint, or moves it.
  void PointAt(TapHint::Place place);
  void RemoveHint();
  // For the control's next tap only.
  void OnTap(const Handle<Node>& control, Step next);
  // The same, with the control lifted to that order until then.
  void Highlight(const Handle<Node>& control, Step next, int order = kHighlightOrder);
  // For every tap, in place of the control's own listeners.
  void TakeOver(const Handle<Node>& control, Step next);

  // The first summon and the name, in SummonSteps.cpp.
  void LoadSavedCrackleRewards();
  void CrackleLoadedCallback();
  void StartMultiCrackle();
  Routine EnableTapTap();
  void CrackleResultShowDialogue();
  void ShowSetName();
  void SetName();
  void SetNameCallback(const std::string& name);
  void GoToHome();

  // The first visit home, in HomeSteps.cpp.
  void HomeLoadedCallback();
  void PowersMachineUnlocked();
  void PMUnlockedDialogue();
  void GoToMyTeam();

  // The team and the evolution, in TeamSteps.cpp.
  void MyTeamLoadedCallback();
  void SelectPowerCard1();
  void PointAtCard(Step next);
  void SetPowerInTeam();
  void SaveTeam();
  void ShowPowerSetDialogue();
  void SelectPowerCard();
  void OpenPowerInfoPanel();
  void ShowPowerInfoPanel();
  Routine ShowPowerInfoPanelDialogue();
  void TapPowerStarsPanel();
  void TapEvolvePowerButton();
  void EvolvePowerAnim();
  void EvolvePowerCallback(const std::string& power);
  void EndEvolutionAnim();
  Routine EndEvolutionAnimAndStartDialogue();

  // The second visit home, in HomeSteps.cpp.
  void GoToShowcase();
  void SelectShowcaseButton();
  void ShowShowcaseDialogue();
  void UnlockWaex();
  void WaexUnlocked();
  void ReturnToHomeAfterWaex();
  void TapInventoryButton();
  void ShowInventoryDialogue();
  void CloseInventory();
  void HomeAfterInventory();
  void UnlockHUD();
  void LastDialogue();
  void TutorialEnded();

  // Both go with their scene, and are made again when they are needed.
  Handle<DialoguesController> _dialogueController;
  Handle<TapHint> _hint;
};

}  // namespace brisquel

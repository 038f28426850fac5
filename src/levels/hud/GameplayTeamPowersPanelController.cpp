/*
 * Fills the panel from the saved team and reveals it in two separate steps. SetTeamPowers binds
 * the powers to buttons and counts them in _activePowers, and that count then bounds the frame
 * animation and the enabling and disabling of the buttons. Awake has to run first, because it
 * fills the two lists that the rest index into.
 */
#include "levels/hud/GameplayTeamPowersPanelController.h"

#include "data/save/Powers.h"

namespace brisquel {

constexpr float kFirstFrameDelay = 0.33f;
constexpr float kFrameEntrance = 0.683f;

void GameplayTeamPowersPanelController::Awake() {
  for (int index = 0; index < rules::kTeamSize; ++index) {
    _powerFrames.push_back(Child<Animator>(fmt::format("PowerFrame{}", index)));
    _powersButtons.push_back(Child<GameplayPowerButton>(fmt::format("PowerButton{}", index)));
  }
}

void GameplayTeamPowersPanelController::SetTeamPowers() {
  for (const std::string& code : save::LoadTeam()) {
    // Empty team slots are skipped, so the powers close up: a team of "", A, "", B puts A on
    // button 0 and B on button 1.
    if (code.empty()) continue;
    GetPowerButton(_activePowers)->SetPowerButton(_activePowers, code);
    ++_activePowers;
  }
  for (int index = 0; index < rules::kTeamSize; ++index) {
    _powerFrames[index]->Hide();
    // The row centres the slots that are left.
    ChildAt(index)->SetShown(index < _activePowers);
  }
}

Routine GameplayTeamPowersPanelController::FramesAnim() {
  co_await Seconds(kFirstFrameDelay);
  // The frames enter one after another: the first at 0.33 s, the second at about 1.01 s, the third
  // at about 1.70 s.
  for (int index = 0; index < _activePowers; ++index) {
    _powerFrames[index]->Show();
    _powerFrames[index]->Play("PowerFrameRotationAnim");
    co_await Seconds(kFrameEntrance);
  }
}

void GameplayTeamPowersPanelController::EnableTeamPowers() {
  for (int index = 0; index < _activePowers; ++index) GetPowerButton(index)->ActivateButton();
}

void GameplayTeamPowersPanelController::DisableTeamPowers() {
  for (int index = 0; index < _activePowers; ++index) GetPowerButton(index)->DisableButton();
}

}  // namespace brisquel

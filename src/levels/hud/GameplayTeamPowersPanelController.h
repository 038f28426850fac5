#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "playfield/powers/GameplayPowerButton.h"

namespace brisquel {

// The buttons of the team's powers, which fill the panel from the first on.
class GameplayTeamPowersPanelController final : public Component {
 public:
  void SetTeamPowers();
  void StartFramesAnim() { StartRoutine(FramesAnim()); }
  void EnableTeamPowers();
  void DisableTeamPowers();
  Handle<GameplayPowerButton> GetPowerButton(int index) const { return _powersButtons.at(index); }

 private:
  void Awake() override;
  Routine FramesAnim();

  std::vector<Handle<Animator>> _powerFrames;
  std::vector<Handle<GameplayPowerButton>> _powersButtons;
  int _activePowers = 0;
};

}  // namespace brisquel

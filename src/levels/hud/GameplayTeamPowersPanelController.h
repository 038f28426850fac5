#pragma once

#include "engine/scene/Component.h"
#include "playfield/powers/GameplayPowerButton.h"

namespace brisquel {

// The buttons of the team's powers, which fill the panel from the first on.
class GameplayTeamPowersPanelController final : public Component {
 public:
  void SetTeamPowers();
  void StartFramesAnim() { StartRoutine(FramesAnim()); }
  void EnableTeamPowers();
  void DisableTeamPowers();
  Handle<GameplayPowerButton> GetPowerButton(int index) const;

 private:
  Routine FramesAnim();
  Handle<Node> Frame(int index) const { return Child(fmt::format("PowerFrame{}", index)); }

  int _activePowers = 0;
};

}  // namespace brisquel

#pragma once

#include <string>

#include "team/info/MyTeamPowerInfoPanelController.h"
#include "team/results/UpgradeAnimation.h"

namespace brisquel {

// A power gains a star: it shrinks into an orb, which bursts.
class MyTeamEvolutionAnimation final : public UpgradeAnimation {
 public:
  static Handle<MyTeamEvolutionAnimation> Create(const Handle<Node>& card);

  void InitAnimation(Handle<MyTeamPowerInfoPanelController> controller, std::string powerCode, int powerStars,
                     int powerClass, bool showAvatarUnlocked);

 private:
  Routine Sequence(int powerStars, int powerClass, bool showAvatarUnlocked);
};

}  // namespace brisquel

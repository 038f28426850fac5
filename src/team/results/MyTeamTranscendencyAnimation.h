#pragma once

#include <string>
#include <string_view>

#include "team/info/MyTeamPowerInfoPanelController.h"
#include "team/results/UpgradeAnimation.h"

namespace brisquel {

// A power gains a class: the scrolls that were spent fly into it, and it comes out of an orb in its new shape.
class MyTeamTranscendencyAnimation final : public UpgradeAnimation {
 public:
  static Handle<MyTeamTranscendencyAnimation> Create(const Handle<Node>& card);

  // The class is the new one.
  void InitAnimation(Handle<MyTeamPowerInfoPanelController> controller, std::string powerCode, int powerClass,
                     std::string scrollCode, int scrollsNeeded);

 private:
  Routine Sequence(int powerClass, std::string scrollCode, int scrollsNeeded);
  void PlaceScroll(std::string_view scrollCode, int degreesFromTop) const;
};

}  // namespace brisquel

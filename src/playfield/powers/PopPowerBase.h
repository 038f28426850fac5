#pragma once

#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// The pop of a power, launched by a button of the team.
class PopPowerBase : public PopcornBase {
 public:
  void SetPowerFrameIndex(int index) { _powerFrameIndex = index; }

 protected:
  // The team slot of the button that launched it.
  int _powerFrameIndex = 0;
};

}  // namespace brisquel

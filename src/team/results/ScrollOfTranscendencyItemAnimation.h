#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// A scroll that hangs for a moment, then flies to its parent's origin and fades.
class ScrollOfTranscendencyItemAnimation final : public Component {
 private:
  void Awake() override { StartRoutine(Fly()); }
  void Update() override;
  Routine Fly();

  bool _start = false;
};

}  // namespace brisquel

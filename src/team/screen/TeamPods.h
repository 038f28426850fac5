#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace brisquel {

// The circuits and lights of the three pods, which glow in the colour of their power's element.
class TeamPods final : public Component {
 public:
  // Runs the current along the circuit, then turns on one light after the other.
  void ActivePowerPod(std::string_view powerCode, int pod);
  void ActivatePodImmediate(std::string_view powerCode, int pod) const;
  // Also stops the lights that were started last, whichever pod they are of.
  void DeActivatePowerPod(int pod);

 private:
  Routine ActivateLights(int pod, Color color) const;
  Handle<Node> Piece(std::string_view group, int pod) const { return Child(group)->ChildAt(pod); }
  Handle<Node> Light(std::string_view group, int pod, Color color) const;

  RoutineHandle _colorsRoutine;
};

}  // namespace brisquel

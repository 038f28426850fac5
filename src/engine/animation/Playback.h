#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"

namespace brisquel {

// One run of a state's clip on a tree of nodes.
class Playback {
 public:
  Playback(AnimatorState state, Node& root, float seconds);

  const AnimatorState& State() const { return _state; }
  float Seconds() const { return _seconds; }
  bool IsOver() const { return _over; }

  // Moves on, poses, and makes the calls that fell due. True in the one step that reaches the clip's end.
  bool Advance(float seconds);
  void ApplyPose() const;
  // Takes back its offsets and scales, and makes no further call.
  void Withdraw();

 private:
  void CallEventsUpTo(float time);

  AnimatorState _state;
  Handle<Node> _root;
  // One for each track. A child that has been destroyed is no longer animated.
  std::vector<Handle<Node>> _targets;
  float _seconds;
  size_t _nextEvent = 0;
  bool _over = false;
  bool _withdrawn = false;
};

}  // namespace brisquel

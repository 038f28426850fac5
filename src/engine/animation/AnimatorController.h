#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace brisquel {

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
  // What follows the clip's end.
  BoundCall call;
  ClipEnding ending = ClipEnding::Stay;
  std::string next;
  // The bool that leads here as it turns true, or "!Name" as it turns false; from the given state, or from any.
  std::string when;
  std::string from;
};

// The states of an animator, which starts in the first.
class AnimatorController {
 public:
  static constexpr std::string_view kAssetKind = "animator";

  AnimatorController() = default;
  // Of an <animator> asset, or of an <Animator> that lists its own states.
  explicit AnimatorController(const Props& element);

  explicit operator bool() const { return !_states.empty(); }
  const std::vector<AnimatorState>& States() const { return _states; }
  // Null when there is none.
  const AnimatorState* Find(std::string_view name) const;
  const AnimatorState* FindTransition(std::string_view from, std::string_view when) const;

  // Throws when no state plays a clip of that name. The name stays good for replacing it again.
  void OverrideClip(std::string_view original, const AnimationClip& replacement);

 private:
  void PutFirst(const Props& element);

  std::vector<AnimatorState> _states;
  std::vector<std::string> _originalClips;
};

}  // namespace brisquel

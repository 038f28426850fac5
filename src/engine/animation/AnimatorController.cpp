/*
 * Reads the list of states, puts the starting one in front and answers lookups by name or by
 * transition. The order of the list matters: the front is where an animator starts, and earlier
 * states win in searches. _originalClips runs parallel to _states and keeps the clip names as
 * loaded, so that overrides can be repeated.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Error.h"

namespace brisquel {
namespace {

constexpr std::string_view kNoClip = "none";

AnimatorState ReadState(const Props& element) {
  if (element.Tag() != "State" || !element.Has("name")) element.Fail("expected a <State> with a name");
  const std::string name = element.String("name");
  // A state without a "clip" plays the clip of its own name. "none" gives the empty clip of length
  // 0, which ends in the first step and goes straight on to the call, the ending and the next
  // state.
  const std::string clip = element.String("clip", name);
  return {.name = name,
          .clip = clip == kNoClip ? AnimationClip() : element.Resolve<AnimationClip>(clip),
          .speed = element.Float("speed", 1),
          .call = BoundCall(element),
          .ending = ReadClipEnding(element),
          .next = element.String("next"),
          .when = element.String("when"),
          .from = element.String("from")};
}

}  // namespace

AnimatorController::AnimatorController(const Props& element) {
  for (const Props& child : element.Children()) _states.push_back(ReadState(child));
  // This must come before the loop below, since it reorders _states and the original names are
  // matched to them by index.
  if (element.Has("play")) PutFirst(element);
  for (const AnimatorState& state : _states) {
    _originalClips.push_back(state.clip.Name());
    for (const std::string& other : {state.next, state.from}) {
      // Names are checked once all states are read, so a state may refer to one listed after it.
      if (!other.empty() && !Find(other)) element.Fail(fmt::format("unknown state \"{}\"", other));
    }
  }
}

// "play" names a listed state, or a clip that becomes one.
void AnimatorController::PutFirst(const Props& element) {
  const auto listed = std::ranges::find(_states, element.String("play"), &AnimatorState::name);
  if (listed != _states.end()) {
    // Moves the state to the front and keeps the order of the rest: A, B, C with "play" naming C
    // become C, A, B.
    std::rotate(_states.begin(), listed, listed + 1);
    return;
  }
  const auto clip = element.Asset<AnimationClip>("play");
  _states.insert(_states.begin(), {.name = clip.Name(),
                                   .clip = clip,
                                   .call = BoundCall(element),
                                   .ending = ReadClipEnding(element),
                                   .next = element.String("next")});
}

const AnimatorState* AnimatorController::Find(std::string_view name) const {
  const auto state = std::ranges::find(_states, name, &AnimatorState::name);
  return state == _states.end() ? nullptr : &*state;
}

const AnimatorState* AnimatorController::FindTransition(std::string_view from, std::string_view when) const {
  for (const AnimatorState& state : _states) {
    // The first match in list order wins, so a state open to any origin hides a later one that
    // names its origin.
    if (state.when == when && (state.from.empty() || state.from == from)) return &state;
  }
  return nullptr;
}

void AnimatorController::OverrideClip(std::string_view original, const AnimationClip& replacement) {
  if (std::ranges::count(_originalClips, original) == 0) throw Error("no state plays the clip \"{}\"", original);
  for (size_t index = 0; index < _states.size(); ++index) {
    // Only the clip changes, not its remembered name. After "walk" is replaced by "limp", the
    // state is still found under "walk".
    if (_originalClips[index] == original) _states[index].clip = replacement;
  }
}

}  // namespace brisquel

/*
 * Drives one Playback at a time from the states of a controller. Whatever starts a state goes
 * through Enter, which withdraws the old run before it builds the new one; Update advances the run
 * and passes it to Finish at its end. Calls and hooks may replace the run midway, so the methods
 * hold their own shared pointer and compare it with _playback afterwards. While _startsOver is
 * set, the first state is still to be entered on enabling.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Playback.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace brisquel {

void Animator::Configure(const Props& props) {
  _controller = props.Has("controller") ? props.Asset<AnimatorController>("controller") : AnimatorController(props);
  _speed = props.Float("speed", 1);
  _realTime = props.Choice<bool>("time", {"game", "real"});
  _randomOffset = props.String("offset") == "random";
  if (!_randomOffset) _offset = props.Float("offset");
}

void Animator::Play(std::string_view state, float normalisedTime) {
  const AnimatorState* found = _controller.Find(state);
  if (!found) throw Error("the animator of \"{}\" has no state \"{}\"", GetNode()->Path(), state);
  Enter(*found, normalisedTime * found->clip.Length());
}

void Animator::Play(const AnimationClip& clip) {
  clip.RequireTargets(*GetNode());
  Enter({clip.Name(), clip}, 0);
}

void Animator::Restart(float normalisedTime) {
  if (_playback && !_startsOver) {
    // Enter takes the state by value, so this copy outlives the playback that Stop lets go.
    Enter(_playback->State(), normalisedTime * _playback->State().clip.Length());
  } else if (_controller) {
    Play(_controller.States().front().name, normalisedTime);
  }
}

void Animator::Stop() {
  // The member is already null while the old run withdraws; the temporary pointer keeps that run
  // alive until it is done.
  if (_playback) std::exchange(_playback, nullptr)->Withdraw();
  _startsOver = false;
}

std::string Animator::CurrentState() const {
  if (_startsOver) return _controller ? _controller.States().front().name : "";
  return _playback ? _playback->State().name : "";
}

bool Animator::IsFinished() const {
  return !_startsOver && (!_playback || _playback->IsOver());
}

void Animator::SetBool(std::string_view name, bool value) {
  const std::string key(name);
  // Setting a bool to the value it already has ends here, so it never restarts a state.
  if (!(value ? _raised.insert(key).second : _raised.erase(key))) return;

  const AnimatorState* current = _controller.Find(CurrentState());
  if (const AnimatorState* target = _controller.FindTransition(CurrentState(), value ? key : '!' + key)) {
    Enter(*target, 0);
  } else if (!value && current && current->when == key) {
    // A state whose "when" is this bool falls back to the first state when no "!Name" transition
    // applies. With when="run" and no state for "!run", lowering "run" leads there.
    EnterFirstState();
  }
}

void Animator::SetController(AnimatorController controller) {
  _controller = std::move(controller);
  _raised.clear();
  RequireTargets();
  EnterFirstState();
}

void Animator::OverrideClip(std::string_view original, const AnimationClip& replacement) {
  replacement.RequireTargets(*GetNode());
  _controller.OverrideClip(original, replacement);
  const AnimatorState* current = _controller.Find(CurrentState());
  // The run holds its own copy of the state with the old clip, so it is entered again at the same
  // second. Playback fits that second to the new length.
  if (current && !_startsOver) Enter(*current, _playback->Seconds());
}

void Animator::RequireTargets() const {
  for (const AnimatorState& state : _controller.States()) state.clip.RequireTargets(*GetNode());
}

void Animator::OnEnable() {
  if (_startsOver) return EnterFirstState();
  if (const auto playback = _playback) playback->ApplyPose();
}

void Animator::OnDisable() {
  // A node that is still active means that only this component was disabled, which pauses the run
  // and keeps it.
  if (GetNode()->IsActive()) return;
  Stop();
  _raised.clear();
  _startsOver = true;
}

void Animator::Update() {
  const auto playback = _playback;
  if (!playback || !playback->Advance(_speed * (_realTime ? Time::RealDelta() : Time::Delta()))) return;
  // An event of the last step may have started another run; then the old one must not finish.
  if (playback == _playback) Finish(*playback);
}

void Animator::Enter(AnimatorState state, float seconds) {
  Stop();
  const auto playback = _playback = std::make_shared<Playback>(std::move(state), *GetNode(), seconds);
  // When it is not running, the pose waits for OnEnable.
  if (IsRunning()) playback->ApplyPose();
}

void Animator::EnterFirstState() {
  if (!_controller) return Stop();
  const AnimatorState& first = _controller.States().front();
  Enter(first, _randomOffset ? Random::Cosmetic(0, first.clip.Length()) : _offset);
}

void Animator::Finish(const Playback& playback) {
  const AnimatorState& state = playback.State();
  // The reference to the state survives whatever this call plays, since Update holds the playback.
  Guarded([&] { state.call.Invoke(*GetNode()); });
  // The enum rises from Stay through Hide to Destroy, so the stronger ending wins: "hide" on the
  // state and "destroy" on the clip destroy the node.
  const ClipEnding ending = std::max(state.ending, state.clip.Ending());
  if (ending == ClipEnding::Destroy) return DestroyNode();
  // Destroying goes ahead even if the call chose another state, but hiding and the next state give
  // way to that choice.
  if (&playback != _playback.get()) return;
  if (ending == ClipEnding::Hide) return Hide();
  if (!state.next.empty()) Play(state.next);
}

}  // namespace brisquel

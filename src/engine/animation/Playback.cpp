/*
 * Runs one state's clip over time: the constructor finds the start and the targets, and Advance
 * moves the time, poses the nodes and then makes the calls that are due. Poses and calls can lead
 * back to Withdraw on this same object, so both loops test _withdrawn before each step. The caller
 * must keep the playback alive meanwhile.
 */
#include "engine/animation/Playback.h"

#include "engine/base/Log.h"

namespace brisquel {

Playback::Playback(AnimatorState state, Node& root, float seconds) : _state(std::move(state)), _root(&root) {
  const AnimationClip& clip = _state.clip;
  // For a length of 2 and a start at 5, a loop begins at 1 and any other clip at its end, 2.
  _seconds = clip.Loops() ? std::fmod(seconds, clip.Length()) : std::min(seconds, clip.Length());
  // Events before the start are skipped; one exactly at the start is still called.
  _nextEvent = std::ranges::count_if(clip.Events(), [this](const auto& event) { return event.time < _seconds; });
  for (const Track& track : clip.Tracks()) _targets.push_back(track.FindTarget(root));
}

bool Playback::Advance(float seconds) {
  if (_over) return false;
  const float length = _state.clip.Length();
  // A negative step or speed counts as no movement, so time never runs backwards.
  _seconds += std::max(seconds * _state.speed, 0.0f);
  if (_seconds >= length && _state.clip.Loops()) {
    // The rest of the round is called before the time wraps. With length 1, a step from .9 to 1.2
    // calls events up to 1 here, then those from 0 to .2 below.
    CallEventsUpTo(length);
    _seconds = std::fmod(_seconds, length);
    _nextEvent = 0;
  } else if (_seconds >= length) {
    _seconds = length;
    _over = true;
  }
  ApplyPose();
  CallEventsUpTo(_seconds);
  return _over;
}

// Showing a node runs its hooks, and any of them may move the animator on.
void Playback::ApplyPose() const {
  for (size_t index = 0; index < _targets.size() && !_withdrawn; ++index) {
    if (Node* target = _targets[index].Get()) _state.clip.Tracks()[index].Apply(*target, _seconds);
  }
}

void Playback::Withdraw() {
  // Set first, so that a pose or event loop further up the stack stops at its next test.
  _withdrawn = true;
  for (size_t index = 0; index < _targets.size(); ++index) {
    if (Node* target = _targets[index].Get()) _state.clip.Tracks()[index].Withdraw(*target);
  }
}

void Playback::CallEventsUpTo(float time) {
  const auto& events = _state.clip.Events();
  while (!_withdrawn && _nextEvent < events.size() && events[_nextEvent].time <= time) {
    // The index moves on before the call runs, so a call that throws is not repeated in this
    // round.
    Guarded([&] { events[_nextEvent++].call.Invoke(*_root); });
  }
}

}  // namespace brisquel

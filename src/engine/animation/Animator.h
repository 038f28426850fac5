#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace brisquel {

class Playback;

// Plays one clip at a time on its node and the descendants. Disabling it pauses it, and the pose stays. Hiding its node
// forgets the state and the bools; what is asked of it while hidden happens when it is shown.
class Animator final : public Component {
 public:
  // Always starts anew, and poses at once. Throws on an unknown state.
  void Play(std::string_view state, float normalisedTime = 0);
  void PlayFromStart(std::string_view state) { Play(state); }
  // A clip that is none of its states.
  void Play(const AnimationClip& clip);
  void Restart(float normalisedTime = 0);
  // Plays nothing, and takes back the offsets and scales of the last clip.
  void Stop();

  // Empty when nothing plays.
  std::string CurrentState() const;
  // Whether the current clip has reached its end; a loop never does.
  bool IsFinished() const;

  void SetBool(std::string_view name, bool value);

  const AnimatorController& Controller() const { return _controller; }
  // Starts over in its first state.
  void SetController(AnimatorController controller);
  // Plays the replacement wherever this animator would play the clip of that name.
  void OverrideClip(std::string_view original, const AnimationClip& replacement);

  // Throws when a clip names a missing node. Waking checks this too.
  void RequireTargets() const;

 private:
  void Configure(const Props& props) override;
  void Awake() override { RequireTargets(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Enter(AnimatorState state, float seconds);
  void EnterFirstState();
  void Finish(const Playback& playback);

  AnimatorController _controller;
  // Shared, since a call that it makes may replace it.
  std::shared_ptr<Playback> _playback;
  std::set<std::string, std::less<>> _raised;
  float _speed = 1;
  float _offset = 0;
  bool _randomOffset = false;
  bool _realTime = false;
  // Set until something chooses a state, and again once the node is hidden.
  bool _startsOver = true;
};

}  // namespace brisquel

/*
 * Builds a clip from its element: "event" children become timed calls, the others become tracks,
 * and the name, length, looping and ending are read afterwards. Everything sits behind one shared
 * pointer, so copies of a clip share their data.
 */
#include "engine/animation/AnimationClip.h"

namespace brisquel {

ClipEnding ReadClipEnding(const Props& element) {
  return element.Choice<ClipEnding>("end", {"stay", "hide", "destroy"});
}

AnimationClip::AnimationClip() : _data(std::make_shared<Data>()) {}

AnimationClip::AnimationClip(const Props& entry) : AnimationClip() {
  Data& clip = *_data;
  const std::string easing = entry.String("ease", "linear");
  float lastTime = 0;
  for (const Props& child : entry.Children()) {
    if (child.Tag() == "event") {
      clip.events.push_back({child.Float("at"), BoundCall(child)});
      lastTime = std::max(lastTime, clip.events.back().time);
    } else {
      lastTime = std::max(lastTime, clip.tracks.emplace_back(child, easing).EndTime());
    }
  }
  // Playback walks the events with one rising index, so they must be in time order. Events at the
  // same time keep their listed order.
  std::ranges::stable_sort(clip.events, {}, &TimedCall::time);

  clip.name = entry.String("name");
  // Without a length the clip ends at its last key or event: a track ending at .35 and an event at
  // .5 give .5.
  clip.length = entry.Float("length", lastTime);
  clip.loops = entry.Flag("loop");
  clip.ending = ReadClipEnding(entry);
  if (clip.length < lastTime) entry.Fail("a key or event lies beyond its length");
  // Playback wraps its time with fmod by this length, which gives no number for zero.
  if (clip.loops && clip.length <= 0) entry.Fail("a loop needs a length");
}

void AnimationClip::RequireTargets(Node& root) const {
  for (const Track& track : Tracks()) track.RequireTarget(root);
}

}  // namespace brisquel

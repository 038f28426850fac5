#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/scene/BoundCall.h"

namespace brisquel {

// What becomes of the animator's node when a clip has played through.
enum class ClipEnding { Stay, Hide, Destroy };

ClipEnding ReadClipEnding(const Props& element);

// Tracks and events over time. Copies are cheap; the empty clip moves nothing and is over at once.
class AnimationClip {
 public:
  static constexpr std::string_view kAssetKind = "clip";

  struct TimedCall {
    float time;
    BoundCall call;
  };

  AnimationClip();
  explicit AnimationClip(const Props& entry);

  explicit operator bool() const { return !Name().empty(); }
  const std::string& Name() const { return _data->name; }
  float Length() const { return _data->length; }
  bool Loops() const { return _data->loops; }
  ClipEnding Ending() const { return _data->ending; }
  const std::vector<Track>& Tracks() const { return _data->tracks; }
  // Earliest first.
  const std::vector<TimedCall>& Events() const { return _data->events; }

  // Throws when a track finds nothing to move at or below the node.
  void RequireTargets(Node& root) const;

 private:
  struct Data {
    std::string name;
    float length = 0;
    bool loops = false;
    ClipEnding ending = ClipEnding::Stay;
    std::vector<Track> tracks;
    std::vector<TimedCall> events;
  };

  std::shared_ptr<Data> _data;
};

}  // namespace brisquel

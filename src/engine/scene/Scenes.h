#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace brisquel {

// A scene loads over several frames: from the frame after the request, the bundles that it names are read in a few
// frames, a share in each, and then its tree is built and replaces the present one, all in one frame, so that every
// component of it wakes before any starts.
class Scenes {
 public:
  // What the progress reaches once the bundles are read; the built scene makes it 1.
  static constexpr float kReadProgress = 0.9f;
  // At most, so that a scene of many bundles takes no longer.
  static constexpr size_t kReadFrames = 3;

  // The scene replaces the present one once it has loaded, whatever becomes of the caller. A later request overrides
  // an earlier one. Throws on an unknown name.
  static void Load(std::string_view name);
  static bool IsLoading();
  // Of the latest request, from 0; 1 when nothing is loading.
  static float Progress();
  static const std::string& Current();
  // Fired with the scene's name, after its components have woken and before any has started.
  static Event<std::string>& Loaded();
  // The frame in which the present scene replaced the last; -1 before the first.
  static int64_t SwitchFrame();

  // While one stands, the present scene is out of reach of every search by name, for code whose own screen has gone
  // and must not draw on the one that took its place: a search that must find raises the dead-handle error, and one
  // that may fail finds nothing.
  class OutOfReach {
   public:
    OutOfReach();
    ~OutOfReach();
    OutOfReach(const OutOfReach&) = delete;
    OutOfReach& operator=(const OutOfReach&) = delete;
  };
  static bool IsInReach();

  // Any node of the scene, hidden or not; the way for a scene's controller to reach its screen as it wakes, and take
  // its own handles. Throws when missing.
  template <class T = Node>
  static Handle<T> Child(std::string_view path) {
    if (!IsInReach()) ThrowDeadHandle(typeid(T));
    return Root().Child<T>(path);
  }

  // Each frame: reads the next share of bundles, or switches when all are read.
  static void SwitchIfDue();

 private:
  static Node& Root();
};

}  // namespace brisquel

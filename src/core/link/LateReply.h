#pragma once

#include <type_traits>

#include "core/link/ViewCallback.h"
#include "engine/scene/DeadHandle.h"
#include "engine/scene/Scenes.h"

namespace brisquel {

// A reply whose screen has gone since its request, by a scene change or a closed panel, keeps what it changes in the
// save and draws nothing. Its callback ends quietly at the first part of the old screen that it reaches; until then no
// popup can open, and no node of the scene that came next can be found by its name, since that scene is out of its
// reach.
class LateReply {
 public:
  // Whether a late reply is being applied now.
  static bool IsBeingApplied() { return _depth > 0; }

  template <class... Args>
  static void Deliver(const ViewCallback<Args...>& callback, std::type_identity_t<Args>... args) {
    if (!callback.IsViewGone()) return callback(std::forward<Args>(args)...);
    {
      const Scope scope;
      try {
        callback(std::forward<Args>(args)...);
      } catch (const DeadHandle&) {
        // The drawing that it had come to.
      }
    }
    KeepSave();
  }

 private:
  struct Scope {
    Scope() { ++_depth; }
    ~Scope() { --_depth; }
    const Scenes::OutOfReach outOfReach;
  };
  static void KeepSave();

  static inline int _depth = 0;
};

}  // namespace brisquel

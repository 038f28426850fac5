#pragma once

#include <type_traits>

#include "core/link/ViewCallback.h"
#include "core/save/GameSaveManager.h"
#include "engine/scene/DeadHandle.h"

namespace brisquel {

// A reply whose screen has gone since its request, a scene change or a closed panel, keeps what it changes in the save
// and draws nothing. Its callback ends quietly at the first part of the old screen that it reaches; until then no
// popup can open, since the main canvas is out of its reach.
class LateReply {
 public:
  // Whether a late reply is being applied now.
  static bool IsBeingApplied() { return _depth > 0; }

  template <class... Args>
  static void Deliver(const ViewCallback<Args...>& callback, std::type_identity_t<Args>... args) {
    if (!callback.IsViewGone()) return callback(std::forward<Args>(args)...);
    ++_depth;
    try {
      callback(std::forward<Args>(args)...);
    } catch (const DeadHandle&) {
      // The drawing that it had come to.
    } catch (...) {
      --_depth;
      throw;
    }
    --_depth;
    GameSaveManager::SyncFile();
  }

 private:
  static inline int _depth = 0;
};

}  // namespace brisquel

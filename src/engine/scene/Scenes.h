#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace brisquel {

class Scenes {
 public:
  // The scene replaces the present one at the end of the next frame, whatever becomes of the caller. A later request
  // overrides an earlier one. Throws on an unknown name.
  static void Load(std::string_view name);
  static bool IsLoading();
  static const std::string& Current();
  // Fired with the scene's name, after its components have woken and before any has started.
  static Event<std::string>& Loaded();

  // Any node of the scene, hidden or not; the way for a scene's controller to reach its screen. Throws when missing.
  template <class T = Node>
  static Handle<T> Child(std::string_view path) {
    return Root().Child<T>(path);
  }

  static void SwitchIfDue();

 private:
  static Node& Root();
};

}  // namespace brisquel

#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace brisquel {

// The medals of quick bursts as they come in: each pushes the one before it aside.
class PopMedalPopups {
 public:
  // States of the template "PopsMedalPopup".
  struct Animations {
    std::string enter = "PopsMedalAnim";
    std::string moveAside = "PopsMedalMoveAnim";
  };

  // Loads the pictures and sounds of a burst's medal ahead of play.
  static void Warm(int pops);

  void SetAnimations(Animations animations) { _animations = std::move(animations); }
  void Show(int pops, int points);

 private:
  Animations _animations;
  Handle<Node> _newest;
};

}  // namespace brisquel

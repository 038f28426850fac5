#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// What lives in a world's background.
class WorldEffectBase : public Component {
 public:
  // The background of a world, at the top of the scene. Its node's Animator is the level's background animator.
  static Handle<WorldEffectBase> CreateBackground(int world);

  // The first countdown has ended.
  virtual void SetGameStart() {}

 protected:
  static std::string Bundle(int world) { return "gameplay_fx_world" + std::to_string(world); }
};

}  // namespace brisquel

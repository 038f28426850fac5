#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brisquel {

// The bonus that floats for a second beside a popped pop, drifting towards the middle of the screen.
class IncrementImageAnimation final : public Component {
 public:
  // The position is in world units; the sprite goes to the node's SpriteRenderer.
  void Init(Vec2 position, const Sprite& sprite);

 private:
  void Update() override;

  Vec2 _posIncrement{};
};

}  // namespace brisquel

#include "core/widgets/IncrementImageAnimation.h"

#include "engine/render/SpriteRenderer.h"

namespace brisquel {

// As on the left half of the screen; the right half mirrors them.
constexpr Vec2 kOffset{1, 1};
constexpr float kTilt = -22;
constexpr Vec2 kDriftPerFrame{0.01f, 0.005f};
constexpr float kLifetime = 1;

void IncrementImageAnimation::Init(Vec2 position, const Sprite& sprite) {
  const Vec2 inwards{position.x <= 0 ? 1 : -1, 1};
  GetNode()->SetWorldPosition(position + kOffset * inwards);
  GetNode()->SetRotation(kTilt * inwards.x);
  _posIncrement = kDriftPerFrame * inwards;
  Get<SpriteRenderer>()->SetSprite(sprite);
  DestroyNode(kLifetime);
}

void IncrementImageAnimation::Update() {
  GetNode()->SetWorldPosition(GetNode()->WorldPosition() + _posIncrement);
}

}  // namespace brisquel

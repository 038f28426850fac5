#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace brisquel {

// A sprite at its own size, placed by the node's pivot: 100 of its units are one world unit.
class SpriteRenderer final : public Graphic {
 public:
  SpriteRenderer() : Graphic(false) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  void SetFlipX(bool flip) { _flipX = flip; }

  void Draw(Painter& painter) override;
  void Warm(Painter& painter) override;

 private:
  void Configure(const Props& props) override;

  Sprite _sprite;
  Blend _blend = Blend::Normal;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace brisquel

#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace brisquel {

// A sprite stretched over the node's box, or a flat colour without one.
class Image final : public Graphic {
 public:
  // The way in which the picture grows with the fill amount. Radial goes clockwise from the top.
  enum class Fill { Right, Left, Up, Down, Radial };

  Image() : Graphic(true) {}

  const Sprite& GetSprite() const { return _sprite; }
  // A node without a size takes the sprite's.
  void SetSprite(Sprite sprite);
  void SetNativeSize();

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void Draw(Painter& painter) override;
  void Warm(Painter& painter) override;
  Rect OpaqueBox() const override;

 private:
  enum class Fit { Stretch, Contain };

  void Configure(const Props& props) override;
  Rect PictureBox() const;
  // Units of the node to one of the sprite; of a sliced one, within its borders.
  float SpriteScale() const;
  Rect FilledPart(Rect box) const;

  Sprite _sprite;
  Fit _fit = Fit::Stretch;
  Fill _fill = Fill::Right;
  Blend _blend = Blend::Normal;
  float _fillAmount = 1;
};

}  // namespace brisquel

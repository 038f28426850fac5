/*
 * Stamps a sprite at its own size, scaled by the placement's canvas unit and shifted by the node's
 * pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace brisquel {

void SpriteRenderer::Configure(const Props& props) {
  Graphic::Configure(props);
  _sprite = props.Asset<Sprite>("sprite");
  _blend = ReadBlend(props);
  _flipX = props.Flag("flip-x");
  _flipY = props.Flag("flip-y");
}

void SpriteRenderer::Draw(Painter& painter) {
  const Vec2 scale = Vec2(_flipX ? -1 : 1, _flipY ? -1 : 1) * painter.Placed().canvasUnit;
  // The signed scale applies here too, so a flip mirrors around the pivot: with pivot 0, width 100
  // and unit 0.01, the centre goes from 0.5 to -0.5.
  const Vec2 centre = (0.5f - GetNode()->Pivot()) * _sprite.Size() * scale;
  painter.Stamp(_sprite, Affine::From(centre, 0, scale), GetColor(), _blend);
}

void SpriteRenderer::Warm(Painter& painter) {
  painter.Warm(_sprite, painter.Placed().canvasUnit);
}

}  // namespace brisquel

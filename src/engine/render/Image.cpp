/*
 * Draws a sprite or a flat colour over a node's box: whole, partly filled, in nine slices or as a
 * pie. Draw finds the picture's box and the sprite's scale, makes one brush and passes it to one
 * of four ways of drawing. Warm takes its scale from the same method as Draw, so both ask for the
 * same level of detail under the same placement. OpaqueBox reports the same box that Draw fills,
 * but only when the whole picture hides what is below.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"

namespace brisquel {
namespace {

// Along one axis: the four edges of the three slices, in the node's space and in the sprite's.
struct Cuts {
  std::array<float, 4> box;
  std::array<float, 4> sprite;
};

// The factor at which two borders fit into a length.
float BorderScale(float length, float borders) {
  // Borders of 40 in a length of 30 shrink to 0.75 of their size; in a length of 50 they keep it.
  return borders > length ? length / borders : 1;
}

Cuts CutAxis(float from, float to, float spriteLength, float low, float high, float scale) {
  // Fitted once more, because a partly filled box can be shorter than the picture that the scale
  // was made for. With borders of 20 and 20 at scale 1, a length of 100 is cut at 0, 20, 80 and
  // 100, while a length of 30 is cut at 0, 15, 15 and 30 and has no middle.
  scale *= BorderScale(to - from, (low + high) * scale);
  return {{from, from + low * scale, to - high * scale, to}, {0, low, spriteLength - high, spriteLength}};
}

// Draws what is not blank of a piece of the sprite, given in its units, stretched over the box.
void DrawPiece(Painter& painter, const Painter::Brush& brush, const Sprite& sprite, Rect box, Rect piece) {
  if (!HasArea(box)) return;
  Rect drawn = Overlap(piece, sprite.DrawnPart());
  for (const int axis : {0, 1}) {
    // The piece lies wholly in the blank margin. Equal edges pass, since a piece without width in
    // the sprite can still be stretched over a box.
    if (drawn.min[axis] > drawn.max[axis]) return;
    // Borders that meet leave one line of the sprite to stretch.
    if (piece.Size()[axis] <= 0) continue;
    const float stretch = box.Size()[axis] / piece.Size()[axis];
    // The box shrinks by as much as the piece lost, in the box's own units. A piece from 0 to 10
    // over a box from 0 to 20 has a stretch of 2, so a drawn part that starts at 2 moves the box's
    // edge to 4.
    box.min[axis] += (drawn.min[axis] - piece.min[axis]) * stretch;
    box.max[axis] -= (piece.max[axis] - drawn.max[axis]) * stretch;
  }
  painter.Quad(brush, box, {drawn.min / sprite.Size(), drawn.max / sprite.Size()});
}

void DrawSliced(Painter& painter, const Painter::Brush& brush, const Sprite& sprite, Rect box, float borderScale) {
  const Margins slice = sprite.About().slice;
  const Cuts x = CutAxis(box.min.x, box.max.x, sprite.Size().x, slice.left, slice.right, borderScale);
  const Cuts y = CutAxis(box.min.y, box.max.y, sprite.Size().y, slice.bottom, slice.top, borderScale);
  for (size_t row = 1; row < y.box.size(); ++row) {
    for (size_t column = 1; column < x.box.size(); ++column) {
      DrawPiece(painter, brush, sprite, {{x.box[column - 1], y.box[row - 1]}, {x.box[column], y.box[row]}},
                {{x.sprite[column - 1], y.sprite[row - 1]}, {x.sprite[column], y.sprite[row]}});
    }
  }
}

// The point of the picture's edge that a clock hand points at after that share of a turn.
Vec2 EdgePoint(float turn) {
  // Dividing by the longer side pushes the hand out from the circle to the square's edge. After
  // 0.125 of a turn it points at 45 degrees, both sides are equal, and the result is the corner
  // (1, 1).
  const Vec2 hand = Direction(90 - 360 * turn);
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

void DrawPie(Painter& painter, const Painter::Brush& brush, Rect box, float amount) {
  constexpr float kEighth = 0.125f;
  // The square's corners lie at odd eighths of a turn, so steps of an eighth keep each triangle's
  // outer side on one straight edge. An amount of 0.3 gives three triangles, ending at 0.125, 0.25
  // and 0.3.
  for (float turn = 0; turn < amount; turn += kEighth)
    painter.Triangle(brush, box, {Vec2{0.5f}, EdgePoint(turn), EdgePoint(std::min(turn + kEighth, amount))});
}

}  // namespace

void Image::Configure(const Props& props) {
  Graphic::Configure(props);
  _fit = props.Choice<Fit>("fit", {"stretch", "contain"});
  _fill = props.Choice<Fill>("fill", {"right", "left", "up", "down", "radial"});
  _blend = ReadBlend(props);
  SetFillAmount(props.Float("amount", 1));
  SetSprite(props.Asset<Sprite>("sprite"));
}

void Image::SetSprite(Sprite sprite) {
  _sprite = std::move(sprite);
  if (GetNode()->Size() == Vec2{}) SetNativeSize();
}

void Image::SetNativeSize() {
  if (_sprite) GetNode()->SetSize(_sprite.Size());
}

void Image::Draw(Painter& painter) {
  const Rect box = PictureBox();
  if (_fillAmount == 0 || !HasArea(box) || !painter.Sees(box)) return;

  const float scale = SpriteScale();
  const Painter::Brush brush = painter.MakeBrush(_sprite, scale, GetColor(), _blend);
  const Rect filled = FilledPart(box);
  // A full radial picture needs no pie and goes on to the other ways, where FilledPart leaves its
  // box whole.
  if (_fill == Fill::Radial && _fillAmount < 1) {
    DrawPie(painter, brush, box, _fillAmount);
  } else if (!_sprite) {
    painter.Quad(brush, filled);
  } else if (_sprite.About().sliced) {
    DrawSliced(painter, brush, _sprite, filled, scale);
  } else {
    // Box and sprite are cut by the same share, so the picture is uncovered and not squeezed: at
    // 0.25 to the right, a box 200 wide shows 50 and a sprite 80 wide gives its first 20.
    DrawPiece(painter, brush, _sprite, filled, FilledPart({{}, _sprite.Size()}));
  }
}

void Image::Warm(Painter& painter) {
  painter.Warm(_sprite, SpriteScale());
}

Rect Image::OpaqueBox() const {
  const bool solid = _fillAmount == 1 && _blend == Blend::Normal && GetColor().a >= 1;
  return solid && (!_sprite || _sprite.About().opaque) ? PictureBox() : Rect{};
}

Rect Image::PictureBox() const {
  const Rect box = GetNode()->Box();
  if (_fit == Fit::Stretch || !_sprite) return box;
  const Vec2 room = box.Size() / _sprite.Size();
  // The tighter side decides: a sprite of 50 by 50 in a box of 200 by 100 has room for 4 and 2,
  // and becomes 100 by 100.
  const Vec2 size = _sprite.Size() * std::min(room.x, room.y);
  // Keeps the pivot's share of the smaller picture at the node's origin.
  const Vec2 corner = -size * GetNode()->Pivot();
  return {corner, corner + size};
}

float Image::SpriteScale() const {
  if (!_sprite) return 1;
  const Vec2 size = PictureBox().Size();
  // The axis that is stretched more sets the scale.
  if (!_sprite.About().sliced) return std::max(size.x / _sprite.Size().x, size.y / _sprite.Size().y);
  // All borders shrink alike, so that corners stay round.
  const Margins slice = _sprite.About().slice;
  return std::min(BorderScale(size.x, slice.left + slice.right), BorderScale(size.y, slice.top + slice.bottom));
}

Rect Image::FilledPart(Rect box) const {
  // The part to take away on each axis; the fill direction picks the one edge that moves.
  const Vec2 empty = box.Size() * (1 - _fillAmount);
  if (_fill == Fill::Right) box.max.x -= empty.x;
  if (_fill == Fill::Left) box.min.x += empty.x;
  if (_fill == Fill::Up) box.max.y -= empty.y;
  if (_fill == Fill::Down) box.min.y += empty.y;
  return box;
}

}  // namespace brisquel

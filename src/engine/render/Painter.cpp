/*
 * Turns shapes given in a node's space into triangles in pixels, clipped, coloured and grouped
 * into batches by texture and blending. SetView has to come before Place, which multiplies the
 * view into the node's transform, and Place before MakeBrush, which takes its alpha and, for
 * sprites, its scale. Quad, Triangle and Stamp all end in Polygon, which clips the shape to the
 * placement's clip. From there it goes to Add, by way of FadeOut if a corner lies outside the
 * solid part.
 */
#include "engine/render/Painter.h"

#include "engine/render/window/Clipping.h"

namespace brisquel {
namespace {

uint8_t ToByte(float share) {
  // The added half rounds to the nearest byte, as the cast alone would cut off: 0.5 gives 127.5 +
  // 0.5 = 128.
  return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f);
}

Vec2 PointOf(Rect box, Vec2 share) {
  return box.min + box.Size() * share;
}

// How much of a point shows along one axis of a band that fades from the solid part out to the clip's edge.
float ShareAlong(float point, float clipMin, float solidMin, float solidMax, float clipMax) {
  // With the clip's edge at 0 and the solid part from 20, a point at 5 shows 0.25. The points are
  // clipped already, so one before solidMin means that solidMin lies inside the clip and the
  // divisor is above 0.
  if (point < solidMin) return Clamp01((point - clipMin) / (solidMin - clipMin));
  if (point > solidMax) return Clamp01((clipMax - point) / (clipMax - solidMax));
  return 1;
}

float LongerAxis(const Affine& transform) {
  const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
  // Comparing the squares first leaves a single root to take.
  return std::sqrt(std::max(squared(transform.x), squared(transform.y)));
}

}  // namespace

void Painter::BeginFrame() {
  _mesh.vertices.clear();
  _mesh.batches.clear();
  _textures.Sweep();
}

void Painter::Place(const Placement& placement) {
  _placement = placement;
  // The right-hand factor applies first: from the node to the world, then to pixels.
  _toPixels = _worldToPixels * placement.toWorld;
  _clip = BoundsOf(placement.clip, _worldToPixels);
  _solid = BoundsOf(placement.solid, _worldToPixels);
  _pixelsPerUnit = LongerAxis(_toPixels);
}

Painter::Brush Painter::MakeBrush(const Sprite& sprite, float scale, Color color, Blend blend) {
  static const TextureRegion flat;
  const TextureRegion& region =
      sprite ? _textures.OfSprite(sprite, Textures::LevelFor(sprite, scale * _pixelsPerUnit)).region : flat;
  Brush brush = MakeBrush(region, color, blend);
  // A flat colour has no texture, and the other overload takes that for invisible. A sprite whose
  // region has no texture stays invisible, and Polygon drops it.
  brush.visible = brush.visible || !sprite;
  // Blending a small picture costs less than starting a new batch for it.
  const bool opaque = !sprite || (sprite.About().opaque && !region.inAtlas);
  // An additive brush has an alpha byte of 0, so this test marks it as blended too.
  brush.blended = !opaque || brush.color.back() < ToByte(1);
  return brush;
}

Painter::Brush Painter::MakeBrush(const TextureRegion& region, Color color, Blend blend) const {
  // A premultiplied colour that hides nothing is added, so both blends share a batch.
  const float alpha = Clamp01(color.a) * _placement.alpha;
  // The colour (1, 0.5, 0) at alpha 0.5 becomes the bytes 128, 64, 0 and 128, or 0 in the last
  // place when it is added. The brush, and later its batch, holds a bare pointer and does not keep
  // the texture alive.
  return {.texture = region.texture.get(),
          .uv = region.uv,
          .color = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                    ToByte(blend == Blend::Add ? 0 : alpha)},
          .visible = region.texture != nullptr};
}

void Painter::Warm(const Sprite& sprite, float scale) {
  if (!sprite) return;
  // Further levels are coarser, so this runs from the finest one that the scale calls for down to
  // the coarsest.
  for (int level = Textures::LevelFor(sprite, scale * _pixelsPerUnit); level < sprite.About().levels; ++level)
    _textures.OfSprite(sprite, level);
}

void Painter::Triangle(const Brush& brush, Rect box, std::array<Vec2, 3> corners) {
  std::array<Mesh::Vertex, 3> vertices;
  std::ranges::transform(corners, vertices.begin(), [&](Vec2 corner) {
    // The same clamped corner gives both the position and the texture point, so rounding cannot
    // shift one against the other.
    corner = {Clamp01(corner.x), Clamp01(corner.y)};
    return Mesh::Vertex{_toPixels.Point(PointOf(box, corner)), brush.color, PointOf(brush.uv, corner)};
  });
  Polygon(brush, vertices);
}

void Painter::Stamp(const Sprite& sprite, const Affine& toNode, Color color, Blend blend) {
  if (!sprite || color.a <= 0) return;
  const Vec2 size = sprite.Size();
  const Rect drawn = sprite.DrawnPart();
  // Moves the sprite's middle to the origin, while the blank margins stay left out.
  const Rect box{drawn.min - size / 2.0f, drawn.max - size / 2.0f};
  const Affine toPixels = _toPixels * toNode;
  if (!HasArea(Overlap(BoundsOf(box, toPixels), _clip))) return;
  // Only the scale within the node's space is passed, because MakeBrush multiplies by the node's
  // own pixels per unit.
  Quad(MakeBrush(sprite, LongerAxis(toNode), color, blend), box, {drawn.min / size, drawn.max / size}, toPixels);
}

void Painter::Quad(const Brush& brush, Rect box, Rect part, const Affine& toPixels) {
  const Rect uv{PointOf(brush.uv, part.min), PointOf(brush.uv, part.max)};
  // The corners go around the box in turn, as Add builds a fan from them; swapping two would make
  // the triangles overlap.
  const Mesh::Vertex corners[] = {{toPixels.Point(box.min), brush.color, uv.min},
                                  {toPixels.Point({box.max.x, box.min.y}), brush.color, {uv.max.x, uv.min.y}},
                                  {toPixels.Point(box.max), brush.color, uv.max},
                                  {toPixels.Point({box.min.x, box.max.y}), brush.color, {uv.min.x, uv.max.y}}};
  Polygon(brush, corners);
}

void Painter::Polygon(const Brush& brush, std::span<const Mesh::Vertex> corners) {
  if (!brush.visible) return;
  std::vector<Mesh::Vertex> clipped;
  if (!std::ranges::all_of(corners, [this](const Mesh::Vertex& corner) { return _clip.Contains(corner.position); })) {
    // The span now looks into the local vector, which has to live until Add or FadeOut has copied
    // the corners.
    corners = clipped = ClipPolygon(corners, _clip);
    if (corners.empty()) return;
  }
  if (!std::ranges::all_of(corners, [this](const Mesh::Vertex& corner) { return _solid.Contains(corner.position); }))
    return FadeOut(brush, corners);
  Add(brush, corners, brush.blended);
}

void Painter::FadeOut(const Brush& brush, std::span<const Mesh::Vertex> corners) {
  // Within each piece the share changes along one straight line, so that the corners' colours carry it exactly.
  std::vector<std::vector<Mesh::Vertex>> pieces{{corners.begin(), corners.end()}};
  for (const int axis : {0, 1}) {
    for (const float limit : {_solid.min[axis], _solid.max[axis]}) {
      // A limit on or beyond the clip's edge has nothing to cut, since the shape is already
      // clipped.
      if (limit <= _clip.min[axis] || limit >= _clip.max[axis]) continue;
      std::vector<std::vector<Mesh::Vertex>> cut;
      for (const auto& piece : pieces) {
        // Each limit splits each piece in two, and a side left with fewer than three corners is
        // dropped. A box that fills the clip ends as nine pieces when all four edges fade.
        for (const float side : {1.0f, -1.0f}) {
          if (auto part = CutPolygon(piece, axis, limit, side); part.size() >= 3) cut.push_back(std::move(part));
        }
      }
      pieces = std::move(cut);
    }
  }
  for (auto& piece : pieces) {
    for (Mesh::Vertex& corner : piece) {
      const Vec2 at = corner.position;
      // The shares of the two axes multiply: halfway out on both leaves 0.5 * 0.5 = 0.25.
      const float share = ShareAlong(at.x, _clip.min.x, _solid.min.x, _solid.max.x, _clip.max.x) *
                          ShareAlong(at.y, _clip.min.y, _solid.min.y, _solid.max.y, _clip.max.y);
      // The colour is premultiplied, so all four channels shrink together; dimming the alpha alone
      // would leave the edge glowing.
      for (uint8_t& channel : corner.color) channel = static_cast<uint8_t>(channel * share + 0.5f);
    }
    Add(brush, piece, true);
  }
}

void Painter::Add(const Brush& brush, std::span<const Mesh::Vertex> corners, bool blended) {
  auto& [vertices, batches] = _mesh;
  // Only the last batch can be continued, which keeps the order of drawing.
  if (batches.empty() || batches.back().texture != brush.texture || batches.back().blended != blended)
    batches.push_back({brush.texture, blended, static_cast<int>(vertices.size()), 0});
  // A fan around the first corner, right for convex shapes: four corners give the triangles 0, 1,
  // 2 and 0, 2, 3, which is six vertices.
  for (size_t last = 2; last < corners.size(); ++last) {
    for (Mesh::Vertex corner : {corners[0], corners[last - 1], corners[last]}) {
      // SDL refuses a whole batch for one point that rounding has pushed off the texture.
      corner.uv = {Clamp01(corner.uv.x), Clamp01(corner.uv.y)};
      vertices.push_back(corner);
    }
  }
  batches.back().count = static_cast<int>(vertices.size()) - batches.back().first;
}

}  // namespace brisquel

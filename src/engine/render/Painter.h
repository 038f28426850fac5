#pragma once

#include <span>

#include "engine/render/Blend.h"
#include "engine/render/Placement.h"
#include "engine/render/window/Mesh.h"
#include "engine/render/window/Textures.h"

namespace brisquel {

// What a graphic draws with, in its node's space. It clips the shapes itself, so that masks split no batch.
class Painter {
 public:
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  struct Brush {
    SDL_Texture* texture = nullptr;
    Rect uv;
    std::array<uint8_t, 4> color{};
    bool blended = true;
    bool visible = false;
  };

  explicit Painter(SDL_Renderer* renderer) : _textures(renderer) {}

  void BeginFrame();
  void SetView(const Affine& worldToPixels) { _worldToPixels = worldToPixels; }
  void Place(const Placement& placement);
  const Placement& Placed() const { return _placement; }
  const Mesh& GetMesh() const { return _mesh; }

  // Ask before making a brush, which may load a picture.
  bool Sees(Rect box) const { return HasArea(Overlap(BoundsOf(box, _toPixels), _clip)); }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  float PixelsPerCanvasUnit() const { return _worldToPixels.x.x / kCanvasUnitsPerWorldUnit; }

  Textures& GetTextures() { return _textures; }
  // For a sprite drawn at `scale` units of the node to one of its own. The empty sprite gives a flat colour.
  Brush MakeBrush(const Sprite& sprite, float scale, Color color, Blend blend);
  Brush MakeBrush(const TextureRegion& region, Color color, Blend blend = Blend::Normal) const;
  // Loads every level that is needed up to that scale.
  void Warm(const Sprite& sprite, float scale);

  // `part` is a part of the brush's picture, from 0 to 1 with y up.
  void Quad(const Brush& brush, Rect box, Rect part = kWholePicture) { Quad(brush, box, part, _toPixels); }
  // The piece within a triangle of the picture that fills the box. The corners are points of the picture.
  void Triangle(const Brush& brush, Rect box, std::array<Vec2, 3> corners);
  // A sprite at its own size around the origin of a space within the node's.
  void Stamp(const Sprite& sprite, const Affine& toNode, Color color, Blend blend);

 private:
  void Quad(const Brush& brush, Rect box, Rect part, const Affine& toPixels);
  void Polygon(const Brush& brush, std::span<const Mesh::Vertex> corners);
  void Add(const Brush& brush, std::span<const Mesh::Vertex> corners, bool blended);
  // Cuts the polygon where the solid part ends, and dims each corner by its depth in the fading band.
  void FadeOut(const Brush& brush, std::span<const Mesh::Vertex> corners);

  Textures _textures;
  Mesh _mesh;
  Affine _worldToPixels;
  Placement _placement;
  Affine _toPixels;
  Rect _clip;
  Rect _solid;
  float _pixelsPerUnit = 1;
};

}  // namespace brisquel

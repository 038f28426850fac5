#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Props.h"
#include "engine/render/Bitmap.h"

namespace brisquel {

// A typeface of a bundle. Copies are cheap. Lengths are for a font size of 1.
class Font {
 public:
  static constexpr std::string_view kAssetKind = "font";

  struct Glyph {
    Bitmap bitmap;
    // In pixels from the pen's place on the baseline, with y up.
    Rect box;
  };

  explicit Font(const Props& entry);

  bool Has(char32_t letter) const;
  float Advance(char32_t letter) const;
  float Kerning(char32_t left, char32_t right) const;
  float CapitalHeight() const;
  // In white, and grown on every side by `spread` pixels.
  Glyph Render(char32_t letter, int pixelSize, float spread) const;

 private:
  friend class Textures;
  struct Face;

  std::shared_ptr<Face> _face;
};

}  // namespace brisquel

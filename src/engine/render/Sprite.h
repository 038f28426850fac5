#pragma once

#include <memory>
#include <string>

#include "engine/assets/Props.h"
#include "engine/render/Bitmap.h"

namespace brisquel {

// A picture of a bundle. Copies are cheap, and its pixels are decoded only when a window needs them.
class Sprite {
 public:
  static constexpr std::string_view kAssetKind = "sprite";

  struct Facts {
    std::shared_ptr<const Archive> archive;
    std::string name;
    Vec2 size{};
    // Nine-slice borders, and the transparent margins that need no drawing.
    Margins slice;
    Margins blank;
    // Pixels per unit of level 0. Each further level has half as many.
    float density = 1;
    int levels = 1;
    bool sliced = false;
    bool opaque = false;
  };

  Sprite() = default;
  explicit Sprite(const Props& entry);

  explicit operator bool() const { return _facts != nullptr; }
  bool operator==(const Sprite&) const = default;

  // The empty sprite has an empty name and no size.
  const std::string& Name() const { return About().name; }
  // In canvas units.
  Vec2 Size() const { return About().size; }
  const Facts& About() const;
  // Without the blank margins, in units from the bottom left.
  Rect DrawnPart() const;
  Bitmap Decode(int level) const;

 private:
  friend class Textures;

  std::shared_ptr<const Facts> _facts;
};

}  // namespace brisquel

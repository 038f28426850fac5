/*
 * Reads a sprite's facts from its bundle entry once and shares them among all copies, then derives
 * from them the part worth drawing and, on request, the pixels of one level. An empty sprite holds
 * no facts: About then answers with default ones, so its name and size can still be asked for,
 * while Decode throws.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Archive.h"
#include "engine/base/Error.h"
#include "engine/render/Placement.h"

namespace brisquel {
namespace {

// Filtering and the smaller levels smear the drawing a little into its blank margins.
constexpr float kSmearPixels = 4;

}  // namespace

Sprite::Sprite(const Props& entry)
    : _facts(std::make_shared<Facts>(Facts{.archive = entry.Source(),
                                           .name = entry.String("name"),
                                           .size = entry.Vector("size"),
                                           .slice = entry.Sides("slice"),
                                           .blank = entry.Sides("bounds"),
                                           .density = entry.Float("density", 1),
                                           .levels = entry.Int("levels", 1),
                                           .sliced = entry.Has("slice"),
                                           .opaque = entry.Flag("opaque")})) {
  // Image and Painter divide by the size, so neither side may be 0.
  if (_facts->size.x <= 0 || _facts->size.y <= 0 || _facts->levels < 1) entry.Fail("a sprite needs a size and a level");
}

const Sprite::Facts& Sprite::About() const {
  // Static, so that the returned reference stays good after the call.
  static const Facts none;
  return _facts ? *_facts : none;
}

Rect Sprite::DrawnPart() const {
  const Margins blank = About().blank;
  // At density 2 the smear is 2 units, so a blank margin of 10 is drawn from 8 on. With a margin
  // of 1 the start would be -1, and the overlap holds it at 0.
  const float smear = kSmearPixels / About().density;
  return Overlap({Vec2{blank.left, blank.bottom} - smear, Size() - Vec2{blank.right, blank.top} + smear}, {{}, Size()});
}

Bitmap Sprite::Decode(int level) const {
  if (!_facts) throw Error("used an empty sprite");
  const std::string path = fmt::format("sprites/{}.{}.png", Name(), level);
  return Bitmap::FromPng(_facts->archive->ReadFile(path), _facts->archive->Name() + "/" + path);
}

}  // namespace brisquel

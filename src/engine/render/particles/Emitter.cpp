/*
 * Reads an emitter's settings over the values that it already holds, then checks the result.
 * Present values serve as fallbacks, so settings can be read in layers, with later ones replacing
 * earlier ones.
 */
#include "engine/render/particles/Emitter.h"

#include "engine/base/Strings.h"

namespace brisquel {
namespace {

// A list is replaced as a whole, never added to, and a missing or blank one leaves the items as
// they were.
template <class Item, class Convert>
void ReadList(const Props& props, const char* name, std::vector<Item>& items, Convert convert) {
  // The words are views into this string, so it has to outlive the loop.
  const std::string text = props.String(name);
  const auto words = Words(text);
  if (!words.empty()) items.clear();
  for (const std::string_view word : words) {
    const std::optional<Item> item = convert(word);
    // Fail must not return, since the next line reads the item without a check.
    if (!item) props.Fail(fmt::format("bad value {}=\"{}\"", name, text));
    items.push_back(*item);
  }
}

}  // namespace

void Emitter::Read(const Props& props) {
  ReadList(props, "sprite", sprites, [&](std::string_view name) { return props.Resolve<Sprite>(name); });
  // Blend, space and shape are read without a fallback, so each is guarded to keep its present
  // value.
  if (props.Has("blend")) blend = ReadBlend(props);
  if (props.Has("space")) space = props.Choice<Space>("space", {"local", "world"});

  burst = props.Int("burst", burst);
  rate = props.Float("rate", rate);
  duration = props.Float("duration", duration);
  delay = props.Float("delay", delay);
  loop = props.Flag("loop", loop);
  prewarm = props.Flag("prewarm", prewarm);
  autoplay = props.Flag("autoplay", autoplay);
  destroy = props.Flag("destroy", destroy);

  if (props.Has("shape")) shape = props.Choice<Shape>("shape", {"point", "circle", "box"});
  radius = props.Float("radius", radius);
  area = props.Vector("area", area);

  life = props.Vector("life", life);
  speed = props.Vector("speed", speed);
  direction = props.Vector("direction", direction);
  size = props.Vector("particle-size", size);
  rotation = props.Vector("rotation", rotation);
  spin = props.Vector("spin", spin);
  ReadList(props, "colors", colors, Color::Parse);

  gravity = props.Float("gravity", gravity);
  drag = props.Float("drag", drag);
  align = props.Flag("align", align);

  ReadList(props, "size-over-life", sizeOverLife, TryParseFloat);
  ReadList(props, "alpha-over-life", alphaOverLife, TryParseFloat);
  ReadList(props, "color-over-life", colorOverLife, Color::Parse);

  // Checked last, against the merged values: a sprite from an earlier reading is enough.
  if (sprites.empty()) props.Fail("an emitter needs a sprite");
  // Both ends of the life range count, so a life from 0 to 2 fails.
  if (std::min({duration, life.x, life.y}) <= 0) props.Fail("duration and life must be above 0");
}

}  // namespace brisquel

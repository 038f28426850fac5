#include "engine/render/window/Textures.h"

namespace brisquel {
namespace {

// A level may be stretched this much before the next larger one is taken.
constexpr float kMostStretch = 1.1f;
constexpr float kSpreadStepsPerPixel = 4;
// Pages never reuse the room of what has left them, so beyond this many the atlas starts afresh.
constexpr int kMostPages = 48;

}  // namespace

int Textures::LevelFor(const Sprite& sprite, float pixelsPerUnit) {
  const Sprite::Facts& facts = sprite.About();
  int level = 0;
  while (level + 1 < facts.levels && std::ldexp(facts.density, -level - 1) * kMostStretch >= pixelsPerUnit) ++level;
  return level;
}

// A picture that fails stays listed as an empty one, so that its error is reported once.
const Textures::Picture& Textures::OfSprite(const Sprite& sprite, int level) {
  const auto [entry, isNew] = _pictures.try_emplace({sprite._facts.get(), level});
  Picture& picture = entry->second;
  if (!isNew) return picture;

  picture.asset = sprite._facts;
  picture.region = _atlas.Add(sprite.Decode(level));
  return picture;
}

const Textures::Picture& Textures::OfLetter(const Font& font, char32_t letter, int pixelSize, float spread) {
  const int steps = static_cast<int>(spread * kSpreadStepsPerPixel + 0.5f);
  const auto [entry, isNew] = _pictures.try_emplace({font._face.get(), pixelSize, letter, steps});
  Picture& picture = entry->second;
  if (!isNew) return picture;

  picture.asset = font._face;
  const Font::Glyph glyph = font.Render(letter, pixelSize, steps / kSpreadStepsPerPixel);
  picture.box = glyph.box;
  if (!glyph.bitmap.pixels.empty()) picture.region = _atlas.Add(glyph.bitmap);
  return picture;
}

void Textures::Sweep() {
  const size_t freed = std::erase_if(_pictures, [](const auto& entry) { return entry.second.asset.expired(); });
  // Pictures go when the scene changes. At any other time a fresh start would stall play, and undo its warming.
  if (freed == 0 || _atlas.PagesOpened() <= kMostPages) return;
  _atlas = Atlas(_renderer);
  std::erase_if(_pictures, [](const auto& entry) { return entry.second.region.inAtlas; });
}

size_t Textures::KeyHash::operator()(const Key& key) const {
  constexpr size_t kMixer = 1000003;
  return ((reinterpret_cast<size_t>(key.asset) * kMixer + key.size) * kMixer + key.letter) * kMixer + key.spread;
}

}  // namespace brisquel

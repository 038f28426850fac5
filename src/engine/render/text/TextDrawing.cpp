/*
 * Draws the laid-out letters as textured quads, in up to three passes: drop, outline and fill.
 * Draw picks one raster size for all passes from the size on screen, and DrawLayer scales the
 * glyphs back to the node's units. RasterZoom keeps state between draws, so that a moving scale
 * does not ask for new glyphs each time.
 */
#include "engine/render/Painter.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

// Small letters are rastered at twice their size, which keeps them sharp between pixels.
constexpr float kOversampling = 2;
constexpr float kOversampledUpTo = 96;
constexpr float kLargestRaster = 320;
constexpr int kDrawsUntilSteady = 6;
constexpr float kSteadyTolerance = 1e-4f;

// 30 pixels raster at 60, 60 at 96, 120 at 120 and 500 at 320. The result is at least 1, since
// DrawLayer divides by it.
int RasterSize(float pixels) {
  const float size = std::max(pixels, std::min(pixels * kOversampling, kOversampledUpTo));
  return size > 1 ? static_cast<int>(std::min(size, kLargestRaster) + 0.5f) : 1;
}

}  // namespace

void Text::Draw(Painter& painter) {
  if (VisibleLetters() == 0) return;
  const TextLayout& layout = Layout();
  const float size = layout.FontSize();
  // One font size of slack on each side leaves room for outlines, drops and strokes that reach
  // past the bounds.
  if (!painter.Sees({layout.Bounds().min - size, layout.Bounds().max + size})) return;

  const float zoom = RasterZoom(painter.PixelsPerUnit() / painter.PixelsPerCanvasUnit());
  const int raster = RasterSize(size * zoom * painter.PixelsPerCanvasUnit());
  const Color edge = _outlineColor.WithAlpha(_outlineColor.a * GetColor().a);
  // Layer by layer, so that no outline covers a neighbouring letter.
  if (_drop > 0) DrawLayer(painter, raster, _outline, _drop, edge);
  if (_outline > 0) DrawLayer(painter, raster, _outline, 0, edge);
  DrawLayer(painter, raster, 0, 0, std::nullopt);
}

// While the scale moves, letters come from the nearest of a few sizes. They get their own once it rests.
float Text::RasterZoom(float zoom) {
  const bool moved = std::abs(zoom - std::exchange(_lastZoom, zoom)) > zoom * kSteadyTolerance;
  _steadyDraws = moved ? 0 : std::min(_steadyDraws + 1, kDrawsUntilSteady);
  // While moving, a zoom of 3 uses 4, the nearest power of two by logarithm, and anything below 1
  // uses 1.
  return _steadyDraws == kDrawsUntilSteady ? zoom : std::max(std::exp2(std::round(std::log2(zoom))), 1.0f);
}

void Text::DrawLayer(Painter& painter, int raster, float spread, float drop, std::optional<Color> edge) const {
  const TextLayout& layout = Layout();
  const float size = layout.FontSize();
  const float scale = size / raster;
  for (int index = 0; index < VisibleLetters(); ++index) {
    const Markup::Letter& letter = _markup.letters[index];
    // Skips blanks and control codes, but their slots still count, so letters and slots share an
    // index.
    if (letter.code <= ' ') continue;
    const TextLayout::Slot& slot = layout.Slots()[index];
    const float bold = letter.bold ? TextLayout::kBoldSpread : 0;
    const auto& glyph =
        painter.GetTextures().OfLetter(layout.FontOf(slot), letter.code, raster, (spread + bold) * raster);
    const Color fill = letter.color ? letter.color->WithAlpha(letter.color->a * GetColor().a) : GetColor();
    // A bold glyph grows on both sides, so the pen moves right by one spread to stay within the
    // widened advance.
    const Vec2 pen = slot.pen + Vec2{bold, -drop} * size;
    painter.Quad(painter.MakeBrush(glyph.region, edge.value_or(fill)),
                 {pen + glyph.box.min * scale, pen + glyph.box.max * scale});
  }
}

}  // namespace brisquel

/*
 * Loads a typeface through FreeType and answers for its letters in two ways: unscaled metrics for
 * layout, and bitmaps at a pixel size for drawing. Copies of a Font share one Face, and with it
 * the file's bytes, the FreeType handles and the cache of advances.
 */
#include "engine/render/text/Font.h"

#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/assets/Archive.h"
#include "engine/base/Error.h"
#include "engine/render/text/Spread.h"

namespace brisquel {

struct Font::Face {
  // Frees the face along with the library. This body runs before the members are destroyed, so the
  // bytes are still there.
  ~Face() { FT_Done_FreeType(library); }

  FT_Glyph_Metrics Measure(char32_t letter) const {
    // Unscaled metrics do not depend on the pixel size that Render last set. A letter that fails
    // to load measures 0.
    return FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) == 0 ? face->glyph->metrics : FT_Glyph_Metrics{};
  }
  float ToLength(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

  // FreeType reads from this memory without copying it, so it must stay unchanged as long as the
  // face lives.
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  float capitalHeight = 0;
  std::unordered_map<char32_t, float> advances;
};

Font::Font(const Props& entry) : _face(std::make_shared<Face>()) {
  const std::string& bytes = _face->bytes = entry.Source()->ReadFile(entry.String("file"));
  if (FT_Init_FreeType(&_face->library) ||
      FT_New_Memory_Face(_face->library, reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0, &_face->face))
    entry.Fail("the font is damaged");
  // A letter that stands a little below the baseline has its middle that much lower too.
  const FT_Glyph_Metrics capital = _face->Measure('H');
  // Twice the height of the letter's middle: a top at 700 and a height of 710 put the bottom at
  // -10 and give 690.
  _face->capitalHeight = _face->ToLength(2 * capital.horiBearingY - capital.height);
}

bool Font::Has(char32_t letter) const {
  return FT_Get_Char_Index(_face->face, letter) != 0;
}

float Font::Advance(char32_t letter) const {
  const auto [advance, isNew] = _face->advances.try_emplace(letter);
  if (isNew) advance->second = _face->ToLength(_face->Measure(letter).horiAdvance);
  return advance->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  const FT_Face face = _face->face;
  FT_Vector kerning{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
  return _face->ToLength(kerning.x);
}

float Font::CapitalHeight() const {
  return _face->capitalHeight;
}

Font::Glyph Font::Render(char32_t letter, int pixelSize, float spread) const {
  const FT_Face face = _face->face;
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING))
    throw Error("cannot draw the letter U+{:04X}", static_cast<unsigned>(letter));
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.width == 0 || source.rows == 0) return {};

  // A spread of 2.5 gives 4: three pixels for the pen's reach and one more for the neighbours that
  // Spread reads.
  const int margin = static_cast<int>(std::ceil(spread)) + 1;
  Coverage coverage(source.width + 2 * margin, source.rows + 2 * margin);
  for (unsigned row = 0; row < source.rows; ++row)
    std::copy_n(source.buffer + row * source.pitch, source.width, coverage.Row(row + margin) + margin);
  if (spread > 0) coverage = Spread(coverage, spread);

  Glyph glyph{Bitmap(coverage.width, coverage.height)};
  std::ranges::transform(coverage.values, glyph.bitmap.pixels.begin(), [](uint8_t value) {
    return Bitmap::Pixel{value, value, value, value};
  });
  // The lower left corner, with y up: a top of 10, 12 rows and a margin of 1 give 10 + 1 - 14 =
  // -3.
  const Vec2 corner(face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin - coverage.height);
  glyph.box = {corner, corner + Vec2(coverage.width, coverage.height)};
  return glyph;
}

}  // namespace brisquel

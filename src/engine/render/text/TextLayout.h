#pragma once

#include <optional>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/render/text/Markup.h"

namespace brisquel {

// Holds the fonts "body" and "title", which also lend the letters that another font lacks.
constexpr std::string_view kFontBundle = "kit";

struct TextStyle {
  enum class Align { Centre, Left, Right };
  enum class VerticalAlign { Middle, Top, Bottom };

  // The body font when there is none.
  std::optional<Font> font;
  float size = 40;
  // Above 0, a text that does not fit shrinks as far as this.
  float minSize = 0;
  float lineSpacing = 1;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
};

// Where the letters of a text stand in a box. A side of the box that is 0 sets no limit.
class TextLayout {
 public:
  // How much a bold letter grows on every side, as a share of the font size.
  static constexpr float kBoldSpread = 0.018f;

  struct Slot {
    // On the baseline.
    Vec2 pen{};
    // As a share of the font size.
    float advance = 0;
    size_t font = 0;
  };

  TextLayout(const Markup& text, const TextStyle& style, Rect box);

  // One for each letter, and one more for the place after the last.
  const std::vector<Slot>& Slots() const { return _slots; }
  const Font& FontOf(const Slot& slot) const { return _fonts[slot.font]; }
  // As wide as the letter and as high as the font size, around the middle of a capital.
  Rect Cell(size_t index) const;
  Rect Box() const { return _box; }
  // After shrinking.
  float FontSize() const { return _fontSize; }
  Vec2 Size() const { return _size; }
  // Around all lines.
  Rect Bounds() const { return _bounds; }
  bool Fits() const;

 private:
  struct Line {
    size_t end;
    float width;
  };

  void Measure(const Markup& text);
  void BreakLines(const Markup& text, const TextStyle& style);
  void Place(const TextStyle& style);

  std::vector<Font> _fonts;
  std::vector<Slot> _slots;
  std::vector<Line> _lines;
  Rect _box;
  Rect _bounds;
  Vec2 _size{};
  float _fontSize;
};

}  // namespace brisquel

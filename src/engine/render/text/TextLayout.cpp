#include "engine/render/text/TextLayout.h"

namespace brisquel {
namespace {

// From one baseline to the next, as a share of the font size.
constexpr float kLinePitch = 1.2f;
constexpr float kShrinkStep = 0.96f;
// A box that was sized to its text must still hold it after rounding.
constexpr float kTolerance = 1.001f;
constexpr std::string_view kKitFonts[] = {"body", "title"};

bool Exceeds(float length, float limit) {
  return limit > 0 && length > limit * kTolerance;
}

// The share of the spare room that lies before the text, for the words centre, near and far.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  return std::array{0.5f, 0.0f, 1.0f}[static_cast<size_t>(alignment)];
}

}  // namespace

TextLayout::TextLayout(const Markup& text, const TextStyle& style, Rect box) : _box(box), _fontSize(style.size) {
  if (style.font) _fonts.push_back(*style.font);
  for (const std::string_view name : kKitFonts) _fonts.push_back(Assets::Get<Font>(kFontBundle, name));

  Measure(text);
  BreakLines(text, style);
  while (!Fits() && style.minSize > 0 && _fontSize > style.minSize) {
    _fontSize = std::max(_fontSize * kShrinkStep, style.minSize);
    BreakLines(text, style);
  }
  Place(style);
}

Rect TextLayout::Cell(size_t index) const {
  const Slot& slot = _slots[index];
  const Vec2 corner = slot.pen + Vec2{0, (_fonts.front().CapitalHeight() - 1) * _fontSize / 2};
  return {corner, corner + Vec2{slot.advance, 1} * _fontSize};
}

bool TextLayout::Fits() const {
  return _slots.size() == 1 || (!Exceeds(_size.x, _box.Size().x) && !Exceeds(_size.y, _box.Size().y));
}

void TextLayout::Measure(const Markup& text) {
  _slots.resize(text.letters.size() + 1);
  for (size_t index = 0; index < text.letters.size(); ++index) {
    const Markup::Letter& letter = text.letters[index];
    if (letter.code == '\n') continue;
    Slot& slot = _slots[index];
    const auto font = std::ranges::find_if(_fonts, [&](const Font& candidate) { return candidate.Has(letter.code); });
    slot.font = font == _fonts.end() ? 0 : font - _fonts.begin();
    slot.advance = FontOf(slot).Advance(letter.code) + (letter.bold ? 2 * kBoldSpread : 0);
    if (index > 0 && _slots[index - 1].font == slot.font)
      _slots[index - 1].advance += FontOf(slot).Kerning(text.letters[index - 1].code, letter.code);
  }
}

// Lines break at blanks only. Blanks at a line's end hang outside it.
void TextLayout::BreakLines(const Markup& text, const TextStyle& style) {
  const float limit = style.wrap ? _box.Size().x : 0;
  _lines.clear();
  float pen = 0;
  float width = 0;
  for (size_t index = 0; index < text.letters.size();) {
    const size_t start = index;
    float word = 0;
    const auto isBlank = [&] { return text.letters[index].code == ' ' || text.letters[index].code == '\n'; };
    while (index < text.letters.size() && !isBlank()) word += _slots[index++].advance * _fontSize;

    if (index > start) {
      if (width > 0 && Exceeds(pen + word, limit)) {
        _lines.push_back({start, width});
        pen = 0;
      }
      width = pen += word;
    } else if (text.letters[index].code == ' ') {
      pen += _slots[index++].advance * _fontSize;
    } else {
      _lines.push_back({++index, width});
      width = pen = 0;
    }
  }
  _lines.push_back({_slots.size(), width});

  const float pitches = static_cast<float>(_lines.size() - 1) * kLinePitch * style.lineSpacing;
  _size = {std::ranges::max(_lines, {}, &Line::width).width, (1 + pitches) * _fontSize};
}

void TextLayout::Place(const TextStyle& style) {
  const auto leftOf = [&](float width) { return _box.min.x + (_box.Size().x - width) * ShareBefore(style.align); };
  const float top = _box.max.y - (_box.Size().y - _size.y) * ShareBefore(style.verticalAlign);
  _bounds = {{leftOf(_size.x), top - _size.y}, {leftOf(_size.x) + _size.x, top}};

  // Capitals sit in the middle of their line, whatever room the font keeps for accents and tails.
  Vec2 pen{0, top - (1 + _fonts.front().CapitalHeight()) * _fontSize / 2};
  size_t index = 0;
  for (const Line& line : _lines) {
    for (pen.x = leftOf(line.width); index < line.end; ++index) {
      _slots[index].pen = pen;
      pen.x += _slots[index].advance * _fontSize;
    }
    pen.y -= kLinePitch * style.lineSpacing * _fontSize;
  }
}

}  // namespace brisquel

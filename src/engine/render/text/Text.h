#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/text/TextLayout.h"

namespace brisquel {

// Letters laid out in the node's box.
class Text final : public Graphic {
 public:
  static constexpr int kAllLetters = std::numeric_limits<int>::max();

  Text() : Graphic(false) {}

  // As it was given, tags included.
  const std::string& GetText() const { return _text; }
  // Draws tags as they are written: the safe way to show what came from a player or the server.
  void SetText(std::string_view text) { Change(text, false); }
  void SetRichText(std::string_view text) { Change(text, true); }

  float FontSize() const { return _style.size; }
  // After shrinking to fit, in the node's space.
  float FittedFontSize() const { return Layout().FontSize(); }

  // Without tags; blanks and line breaks count.
  int LetterCount() const { return static_cast<int>(_markup.letters.size()); }
  int VisibleLetters() const { return std::min(_visibleLetters, LetterCount()); }
  // The others keep their places. The count stays when the text changes.
  void SetVisibleLetters(int count) { _visibleLetters = std::max(count, 0); }

  // The id of the <link> there; empty when there is none.
  std::string LinkAt(Vec2 worldPoint) const;
  // In the node's space: the middle of a caret before that letter, or after the last.
  Vec2 CaretPosition(int letter = kAllLetters) const;
  // Around all its lines, in the node's space.
  Rect LetterBounds() const { return Layout().Bounds(); }
  float PreferredWidth() const { return Layout().Size().x; }
  float PreferredHeight() const { return Layout().Size().y; }
  // Whether it leaves its box even after wrapping and shrinking.
  bool Overflows() const { return !Layout().Fits(); }

  void Draw(Painter& painter) override;
  void Warm(Painter& painter) override { Draw(painter); }

 private:
  void Configure(const Props& props) override;
  void LateUpdate() override { Grow(); }
  void Change(std::string_view text, bool rich);
  void Grow();
  const TextLayout& Layout() const;
  float RasterZoom(float zoom);
  // In the edge colour if there is one, else in each letter's own.
  void DrawLayer(Painter& painter, int raster, float spread, float drop, std::optional<Color> edge) const;

  std::string _text;
  Markup _markup;
  TextStyle _style;
  mutable std::optional<TextLayout> _layout;
  // Shares of the font size, so that they shrink with it.
  float _outline = 0;
  float _drop = 0;
  Color _outlineColor = *Color::Parse("ink");
  int _visibleLetters = kAllLetters;
  float _lastZoom = 0;
  int _steadyDraws = 0;
  bool _rich = false;
  bool _grows = false;
};

}  // namespace brisquel

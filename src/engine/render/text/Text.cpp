/*
 * Holds a text's letters and style, and lays them out when asked. Change parses new text and drops
 * the old layout; Layout builds one for the node's present box and keeps it until the box differs.
 * A growing text also fits its node to the letters, on each change and again in every LateUpdate.
 */
#include "engine/render/text/Text.h"

#include "engine/base/Strings.h"

namespace brisquel {
namespace {

// A length in the node's units or, ending in "%", of the font size. It is given as a share of the font size.
float ReadShare(const Props& props, const char* name, float fontSize) {
  const std::string text = props.String(name, "0");
  const bool percent = text.ends_with('%');
  const auto value = TryParseFloat(text.substr(0, text.size() - percent));
  // At a font size of 40, both "2" and "5%" give 0.05. Unreadable text becomes negative and so
  // fails below.
  const float share = value.value_or(-1) / (percent ? 100 : fontSize);
  // Written as a negation so that NaN fails too.
  if (!(share >= 0 && share <= 1)) props.Fail(fmt::format("bad value {}=\"{}\"", name, text));
  return share;
}

}  // namespace

void Text::Configure(const Props& props) {
  Graphic::Configure(props);
  if (props.Has("font")) _style.font = props.Resolve<Font>(fmt::format("{}/{}", kFontBundle, props.String("font")));
  _style.size = props.Float("font-size", _style.size);
  _style.minSize = props.Float("min-size");
  _style.lineSpacing = props.Float("line-spacing", 1);
  _style.align = props.Choice<TextStyle::Align>("align", {"centre", "left", "right"});
  _style.verticalAlign = props.Choice<TextStyle::VerticalAlign>("valign", {"middle", "top", "bottom"});
  _style.wrap = props.Flag("wrap", true);
  _outline = ReadShare(props, "outline", _style.size);
  _drop = ReadShare(props, "drop", _style.size);
  _outlineColor = props.Tint("outline-color", _outlineColor);
  _grows = props.Flag("grow");
  // Comes last, because it may measure the letters at once and needs the style and _grows for
  // that.
  SetRichText(props.Content());
}

std::string Text::LinkAt(Vec2 worldPoint) const {
  const Vec2 point = GetNode()->ToWorld().Inverse().Point(worldPoint);
  for (int index = 0; index < VisibleLetters(); ++index) {
    const int link = _markup.letters[index].link;
    if (link != Markup::kNoLink && Layout().Cell(index).Contains(point)) return _markup.links[link];
  }
  return {};
}

Vec2 Text::CaretPosition(int letter) const {
  // The letter count itself is a valid index, as the layout keeps one more slot for the end.
  const Rect cell = Layout().Cell(std::clamp(letter, 0, LetterCount()));
  return {cell.min.x, cell.Centre().y};
}

void Text::Change(std::string_view text, bool rich) {
  if (text == _text && rich == _rich) return;
  _text = text;
  _rich = rich;
  _markup = rich ? Markup::Rich(_text) : Markup::Plain(_text);
  // Must come before Grow, which would otherwise find the old layout matching the node and leave
  // its size alone.
  _layout.reset();
  Grow();
}

void Text::Grow() {
  if (!_grows) return;
  Node& node = *GetNode();
  if (_layout && _layout->Box().Size() == node.Size()) return;
  // Measured without the limits that are about to be replaced.
  node.SetSize({_style.wrap ? node.Size().x : 0, 0});
  node.SetSize({_style.wrap ? node.Size().x : PreferredWidth(), PreferredHeight()});
  // Stores a layout for the new size, which lets the next Grow return early.
  Layout();
}

const TextLayout& Text::Layout() const {
  const Rect box = GetNode()->Box();
  if (!_layout || _layout->Box().min != box.min || _layout->Box().max != box.max) _layout.emplace(_markup, _style, box);
  return *_layout;
}

}  // namespace brisquel

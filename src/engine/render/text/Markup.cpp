/*
 * Turns UTF-8 text into letters that each carry their own look. Plain and Rich both feed a Writer,
 * which stamps its current colour, boldness and link on every letter it writes. Rich also passes
 * it the tags, which change that state for the letters that follow.
 */
#include "engine/render/text/Markup.h"

#include <locale>

namespace brisquel {
namespace {

constexpr char32_t kUnreadable = '?';
constexpr std::string_view kColorTag = "color=";
constexpr std::string_view kLinkTag = "link=";

std::u32string Decode(std::string_view text) {
  using Utf8 = std::codecvt<char32_t, char8_t, std::mbstate_t>;
  const Utf8& utf8 = std::use_facet<Utf8>(std::locale::classic());
  // A code takes at least one byte, so this room is enough, even when every byte becomes a '?'.
  std::u32string codes(text.size(), 0);
  const auto* from = reinterpret_cast<const char8_t*>(text.data());
  const auto* end = from + text.size();
  char32_t* to = codes.data();
  std::mbstate_t state{};
  // On failure the converter leaves both pointers where it stopped. One byte is replaced there and
  // decoding resumes after it, so a stray byte costs one '?' and not the rest of the text.
  while (from != end && utf8.in(state, from, end, from, to, codes.data() + codes.size(), to) != Utf8::ok) {
    *to++ = kUnreadable;
    ++from;
  }
  codes.resize(to - codes.data());
  return codes;
}

class Writer {
 public:
  void Write(std::string_view text) {
    const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
    for (const char32_t code : Decode(text)) {
      if (code != '\r') markup.letters.push_back({code == '\t' ? ' ' : code, color, _bold, _link});
    }
  }

  // False when it is no tag.
  bool Obey(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      _bold = tag == "b";
    } else if (tag.starts_with(kColorTag)) {
      const auto color = Color::Parse(Value(tag, kColorTag));
      if (!color) return false;
      _colors.push_back(*color);
    } else if (tag == "/color") {
      // Colours nest, unlike bold and links, so closing one brings back the one around it. A
      // surplus closing tag does nothing but still counts as a tag.
      if (!_colors.empty()) _colors.pop_back();
    } else if (tag.starts_with(kLinkTag)) {
      _link = static_cast<int>(markup.links.size());
      markup.links.emplace_back(Value(tag, kLinkTag));
    } else if (tag == "/link") {
      _link = Markup::kNoLink;
    } else {
      return false;
    }
    return true;
  }

  Markup markup;

 private:
  static std::string_view Value(std::string_view tag, std::string_view name) {
    tag.remove_prefix(name.size());
    // The size check keeps a lone quote from passing as both ends of a pair.
    return tag.size() > 1 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
  }

  std::vector<Color> _colors;
  bool _bold = false;
  int _link = Markup::kNoLink;
};

}  // namespace

Markup Markup::Plain(std::string_view text) {
  Writer writer;
  writer.Write(text);
  return std::move(writer.markup);
}

Markup Markup::Rich(std::string_view text) {
  Writer writer;
  for (size_t close; (close = text.find('>')) != text.npos; text.remove_prefix(close + 1)) {
    // Takes the nearest '<' before the '>', so in "1 < 2 <b>" only "<b>" is tried. When there is
    // none, npos falls to `close` and the '>' is written as text.
    const size_t open = std::min(text.rfind('<', close), close);
    writer.Write(text.substr(0, open));
    if (open == close || !writer.Obey(text.substr(open + 1, close - open - 1)))
      writer.Write(text.substr(open, close - open + 1));
  }
  writer.Write(text);
  return std::move(writer.markup);
}

}  // namespace brisquel

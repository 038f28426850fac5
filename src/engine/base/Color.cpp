/*
 * Parses a palette name or a hexadecimal code into a colour. A name is first swapped for its code,
 * so both take the same path.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <utility>

namespace brisquel {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"white", "#ffffff"}, {"black", "#000000"}, {"clear", "#00000000"}, {"ink", "#3a1d4d"},   {"night", "#2a1448"},
    {"plum", "#9b62d9"},  {"cream", "#fff4d2"}, {"butter", "#ffe566"},  {"berry", "#e02547"}, {"caramel", "#ff9f1c"},
    {"leaf", "#3fb536"},  {"sky", "#2b7de9"},   {"steel", "#8391b0"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, code] : kPalette) {
    if (text == name) text = code;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  unsigned value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hexadecimal digit, so the end is reached only
  // if all are. An empty or overlong code passes here and is refused by the length tests below.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;

  const auto byte = [value](int index) -> int { return value >> (8 * index) & 0xff; };
  // Multiplying by 0x11 doubles a digit: "#f80" reads as ff, 88, 00.
  const auto digit = [value](int index) -> int { return (value >> (4 * index) & 0xf) * 0x11; };
  if (text.size() == 3) return FromBytes(digit(2), digit(1), digit(0));
  if (text.size() == 6) return FromBytes(byte(2), byte(1), byte(0));
  if (text.size() == 8) return FromBytes(byte(3), byte(2), byte(1), byte(0));
  return std::nullopt;
}

}  // namespace brisquel

/*
 * Holds a colour as four floats, opaque white by default, with arithmetic that works on each
 * channel separately and treats alpha like the rest.
 */
#pragma once

#include <optional>
#include <string_view>

namespace brisquel {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    // Maps 0 to 255 onto 0 to 1, so 51 gives 0.2. The range is not checked.
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  static constexpr Color Grey(float level) { return {level, level, level}; }
  // "#rgb", "#rrggbb", "#rrggbbaa", or a name of the palette such as "ink" or "butter".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  // Nothing is clamped, and alpha is subtracted too: white minus white has alpha 0.
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  // Compares the floats exactly, so colours that differ by a rounding error are unequal.
  bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace brisquel

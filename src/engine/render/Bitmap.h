#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace brisquel {

// Premultiplied pixels, the top row first.
struct Bitmap {
  struct Pixel {
    uint8_t r, g, b, a;

    bool operator==(const Pixel&) const = default;
  };

  Bitmap() = default;
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(columns * rows) {}

  // Both pass the channels on as they are, and throw with the picture's name on failure.
  static Bitmap FromPng(std::string_view bytes, std::string_view name);
  void SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  // The bytes in a row.
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
  void Unpremultiply();

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace brisquel

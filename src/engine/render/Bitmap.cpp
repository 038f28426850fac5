/*
 * Loads and saves PNG pictures as RGBA pixels through libpng's simplified interface, and can undo
 * premultiplied alpha. Reading takes the header first, so the size is checked before memory is set
 * aside.
 */
#include "engine/render/Bitmap.h"

#include <png.h>

#include "engine/base/Error.h"

namespace brisquel {
namespace {

// At this limit the pixel count is 268,435,456, which still fits an int.
constexpr unsigned kLongestSide = 16384;

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes, std::string_view name) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // Releases libpng's state on each way out, also when the size is refused after a good header.
  const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
      std::max(image.width, image.height) <= kLongestSide) {
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(image.width, image.height);
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
  }
  throw Error("the picture {} is damaged", name);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
  if (!png_image_write_to_file(&image, file.c_str(), false, pixels.data(), 0, nullptr))
    throw Error("cannot write {}: {}", file.string(), image.message);
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 0) continue;
    // A channel of 64 under an alpha of 128 becomes 127, rounded down. Premultiplied channels
    // never exceed their alpha, so the result fits a byte.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * UINT8_MAX / pixel.a;
  }
}

}  // namespace brisquel

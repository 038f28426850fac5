/*
 * Draws an SVG document at its size times its density, then writes it as a chain of PNG files,
 * each half as large as the one before. Bitmap owns the Cairo surface, and drawing goes through a
 * context scaled to fill it. Bounds and opacity are measured once, on the largest image, before
 * the halving starts.
 */
#include "packer/sprites/Picture.h"

#include <bit>

#include <librsvg/rsvg.h>
#include <png.h>

namespace brisquel::packer {
namespace {

constexpr int kMaxLevels = 4;
constexpr int kSmallestSide = 8;
constexpr int kAlphaShift = 24;
constexpr uint32_t kOpaque = 0xff;

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo's pixels: premultiplied, one word each, and rows without padding.
class Bitmap {
 public:
  Bitmap(int columns, int rows)
      : width(columns),
        height(rows),
        _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows), cairo_surface_destroy) {}

  cairo_surface_t* Surface() const { return _surface.get(); }

  // For drawing something of the given size over the whole bitmap.
  Context Covering(double sourceWidth, double sourceHeight) const {
    Context context(cairo_create(Surface()), cairo_destroy);
    cairo_scale(context.get(), width / sourceWidth, height / sourceHeight);
    return context;
  }

  const uint32_t* Pixels() const {
    // Cairo may hold back drawing, so the flush must come before the memory is read directly.
    cairo_surface_flush(Surface());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface()));
  }

  int width;
  int height;

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
};

Bitmap Draw(const Picture& picture) {
  // Rounds up to whole pixels, and the scale then stretches the drawing to fill them: a width of
  // 10.5 at density 1 becomes 11 pixels.
  Bitmap bitmap(std::ceil(picture.width * picture.density), std::ceil(picture.height * picture.density));
  Context context = bitmap.Covering(picture.width, picture.height);
  RsvgRectangle viewport{0, 0, picture.width, picture.height};
  g_autoptr(GError) error = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
      g_object_unref);
  if (!document || !rsvg_handle_render_document(document.get(), context.get(), &viewport, &error))
    throw std::runtime_error(error->message);
  return bitmap;
}

int Half(int side) {
  // Rounds up, so 5 gives 3, and a side of 1 stays 1 instead of vanishing.
  return (side + 1) / 2;
}

Bitmap Halved(const Bitmap& source) {
  Bitmap bitmap(Half(source.width), Half(source.height));
  Context context = bitmap.Covering(source.width, source.height);
  cairo_set_source_surface(context.get(), source.Surface(), 0, 0);
  // Keeps solid edges solid, so that tiles and backdrops show no seam.
  cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
  cairo_paint(context.get());
  return bitmap;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  // The format names bytes in memory order, so Cairo's native words are BGRA on a little-endian
  // machine and ARGB on a big-endian one. The stride of 0 stands for rows without padding.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(bitmap.width),
                  .height = png_uint_32(bitmap.height),
                  .format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, path.c_str(), false, bitmap.Pixels(), 0, nullptr))
    throw std::runtime_error(image.message);
}

Attributes Measure(const Bitmap& bitmap, const Picture& picture) {
  int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
  bool opaque = true;
  const uint32_t* pixel = bitmap.Pixels();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      uint32_t alpha = *pixel++ >> kAlphaShift;
      // Comes before the skip below, so that a clear pixel counts against opacity too.
      opaque &= alpha == kOpaque;
      if (alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {{"bounds", "0 0 0 0"}};

  // The bounds are the clear margins at left, top, right and bottom, in the picture's units. A
  // width of 10 at density 2 has 20 columns; if columns 4 to 15 show something, right is 16 and
  // both margins are 2.
  double across = picture.width / bitmap.width, down = picture.height / bitmap.height;
  Attributes facts{{"bounds", fmt::format("{:g} {:g} {:g} {:g}", left * across, top * down,
                                          (bitmap.width - right) * across, (bitmap.height - bottom) * down)}};
  if (opaque) facts.emplace_back("opaque", "true");
  return facts;
}

}  // namespace

Attributes Picture::Render(const std::filesystem::path& folder) const {
  Bitmap bitmap = Draw(*this);
  Attributes facts = Measure(bitmap, *this);
  int levels = 0;
  while (true) {
    WritePng(bitmap, folder / fmt::format("{}.png", levels++));
    // A 64 by 20 bitmap gets two files: 20 halves to 10, but 10 would halve to 5, below the
    // smallest side.
    if (levels == kMaxLevels || Half(std::min(bitmap.width, bitmap.height)) < kSmallestSide) break;
    bitmap = Halved(bitmap);
  }
  facts.emplace_back("levels", std::to_string(levels));
  return facts;
}

}  // namespace brisquel::packer

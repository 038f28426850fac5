/*
 * Checks that symbols in an SVG become premultiplied images with measured entries, and that
 * packing again redoes just what changed. The fixture's symbols draw a square that lives in a
 * separate part file, so rewriting that part tests whether a change is followed through the
 * references.
 */
#include <png.h>

#include "packer/PackerFixture.h"

namespace brisquel::packer {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Sprites : public PackerFixture {
 protected:
  // Red reaches the square through the box, and Blue is derived from Red with its colour swapped,
  // so both depend on the part. Mist has a path of its own and does not.
  Sprites() {
    WriteParts("#f00");
    Write("bundles/shop/art.svg", R"(<svg><defs><g id="box"><use href="#square"/></g></defs>
      <symbol id="Red" viewBox="0 0 40 40" data-slice="4"><use href="#box"/></symbol>
      <symbol id="Blue" data-from="Red" data-swap="#f00:#00f" width="80" height="80" data-density="0.25"/>
      <symbol id="Mist" viewBox="0 0 40 40"><path d="M2 4H30V20H2z" fill="#fff" opacity=".2"/></symbol></svg>)");
  }

  void WriteParts(const std::string& colour) {
    Write("kit/parts/a.svg",
          "<svg><defs><rect id='square' width='40' height='40' fill='" + colour + "'/></defs></svg>");
  }

  std::vector<int> Pixel(const std::string& file, int x, int y) {
    std::string bytes = Packed("sprites/" + file);
    png_image image{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    // Rows follow one another without padding, four bytes to a pixel. The position must lie inside
    // the image, as it is not checked.
    auto first = pixels.begin() + 4 * (y * image.width + x);
    return {first, first + 4};
  }
};

TEST_F(Sprites, AreDrawnPremultipliedAndMeasured) {
  PackAll();
  EXPECT_THAT(Pixel("Red.2.png", 9, 9), ElementsAre(255, 0, 0, 255));
  // Blue is drawn at 80 x 0.25 = 20 pixels a side, so this is its last pixel.
  EXPECT_THAT(Pixel("Blue.0.png", 19, 19), ElementsAre(0, 0, 255, 255));
  // An opacity of 0.2 is 51 of 255. White comes out as 51 in the colours too because they are
  // multiplied by it.
  EXPECT_THAT(Pixel("Mist.0.png", 9, 9), ElementsAre(51, 51, 51, 51));

  Element blue = Entry("Blue");
  EXPECT_EQ(blue.Get("size"), "80 80");
  EXPECT_EQ(blue.Get("slice"), "4 4 4 4");
  EXPECT_EQ(blue.Get("levels"), "2");
  EXPECT_TRUE(blue.Has("opaque"));
  EXPECT_FALSE(Entry("Mist").Has("opaque"));
  // The bounds are margins from left, top, right and bottom: the path spans 2 to 30 and 4 to 20 in
  // a box of 40, leaving 10 and 20.
  EXPECT_EQ(Entry("Mist").Get("bounds"), "2 4 10 20");
}

TEST_F(Sprites, OnlyWhatChangedIsMadeAgain) {
  PackAll();
  fs::path manifest = _options.output / "bundles/shop.manifest";
  std::string first = ReadFile(manifest);
  EXPECT_EQ(PackAll().written, 0u);

  WriteParts("#0f0");
  Summary summary = PackAll();
  // Red and Blue are drawn again, Mist is not, and one file is written.
  EXPECT_EQ(summary.rendered, 2u);
  EXPECT_EQ(summary.written, 1u);
  EXPECT_NE(ReadFile(manifest), first);

  WriteParts("#f00");
  // Without the cache the old colour must give the old manifest, so the manifest depends on the
  // content and not on earlier packs.
  fs::remove_all(_options.cache);
  PackAll();
  EXPECT_EQ(ReadFile(manifest), first);

  // A bundle whose source is gone must have its output removed as well.
  fs::remove_all(_options.source / "bundles/shop");
  PackAll();
  EXPECT_TRUE(fs::is_empty(_options.output / "bundles"));
}

TEST_F(Sprites, AnUnknownPartIsNamed) {
  Write("kit/parts/a.svg", "<svg/>");
  EXPECT_THAT(Failure(), testing::HasSubstr("art.svg:2: Red uses the unknown #square"));
}

}  // namespace
}  // namespace brisquel::packer

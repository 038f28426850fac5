/*
 * Draws small scenes into an offscreen window and compares single pixels with the colours that
 * must be there. The fixture writes a picture with a different colour in its top left quarter, so
 * that a flip, a mirroring or a cut shows in the result. Expected points are given in canvas units
 * from the middle of the screen, with y up, and are turned into pixels in one place.
 */
#include "engine/EngineTest.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Text.h"
#include "engine/render/window/Window.h"
#include "engine/ui/ScrollView.h"

namespace brisquel {
namespace {

using Pixel = Bitmap::Pixel;
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};
// The colour that shows where nothing has been drawn, both in the margins and on the screen.
constexpr Pixel kNight{0x2a, 0x14, 0x48, 255};

// A pixel is five canvas units, and there are margins left and right.
class WindowTest : public EngineTest {
 protected:
  // "art/Flag" is red in its top left quarter and blue elsewhere. Only its smaller level can be read.
  WindowTest() {
    Bitmap flag(20, 20);
    std::ranges::fill(flag.pixels, kBlue);
    for (int y = 0; y < 10; ++y) std::fill_n(&flag.At(0, y), 10, kRed);
    flag.SavePng(_folder.Path() / "flag.png");
    // At a size of 100 and a density of 0.4 the larger level is 40 pixels wide and the smaller one
    // 20, as the flag is. A flag drawn 100 units wide takes 20 pixels and gets by with the
    // smaller; one drawn at 400 takes 80 and needs the damaged one.
    WriteBundle("art", "<sprite name='Flag' size='100' density='0.4' levels='2'/>",
                {{"sprites/Flag.0.png", "damaged"}, {"sprites/Flag.1.png", BytesOf(_folder.Path() / "flag.png")}});
  }

  void ExpectPicture(std::initializer_list<std::pair<Vec2, Pixel>> canvasPoints) {
    const Bitmap picture = _window.TakePicture();
    for (const auto& [point, pixel] : canvasPoints) {
      // Pixels count down from the top left, hence the negative 5: canvas point (530, 950) becomes
      // pixel (306, 2).
      const glm::ivec2 at(Vec2{200, 192} + point / Vec2{5, -5});
      EXPECT_EQ(picture.At(at.x, at.y), pixel) << point.x << " " << point.y;
    }
  }

  // The screen's 1920 canvas units of height fill 384 pixels, so its 1080 of width take 216 and
  // leave 92 on each side.
  Window _window{{.offscreenSize = Vec2{400, 384}}};
};

TEST_F(WindowTest, LetterboxesTheScreenAndMapsPixelsBack) {
  Build(R"(<Canvas/>
    <node at="-700 0" size="100"><Canvas outside="true"/><Image color="#00f"/></node>
    <node size="5000"><Image color="#f00"/></node>)");
  // The screen ends at x 540, so the red image, though 5000 wide, is cut off before 550. The
  // canvas marked as outside still draws at -700.
  ExpectPicture({{{530, 950}, kRed}, {{550, 0}, kNight}, {{-700, 0}, kBlue}});
  // A world unit is 20 pixels: (308 - 200) / 20 = 5.4 and 192 / 20 = 9.6, the screen's top right
  // corner.
  EXPECT_NEAR(Length(_window.PixelToWorld({308, 0}) - Vec2(5.4f, 9.6f)), 0, 1e-4f);
  EXPECT_NEAR(Length(Screen::PixelSize() - Vec2(216, 384)), 0, 0.01f);
}

TEST_F(WindowTest, DrawsSpritesUprightMirroredFilledMaskedAndAdded) {
  Build(R"(
    <node at="0 -4"><SpriteRenderer sprite="art/Flag" flip-y="true"/></node>
    <node><Canvas/>
      <node><Image sprite="art/Flag"/></node>
      <node at="200 0" scale="-1 1"><Image sprite="art/Flag"/></node>
      <node at="400 0"><Image sprite="art/Flag" amount="0.4"/></node>
      <node at="-200 0"><Image sprite="art/Flag" fill="radial" amount="0.25"/></node>
      <node at="0 400" size="60"><Mask/><node><Image sprite="art/Flag"/></node></node>
      <node at="0 800" size="100"><Image color="#f00"/><Image color="#0f0" blend="add"/></node>
    </node>)");
  // The flipped flag has its red at the bottom left and the mirrored one at the top right. A fill
  // of 0.4 runs from the left edge at 350 to 390, so 400 stays empty, and a radial quarter covers
  // the top right only. The mask reaches 30 from its centre, so 40 is cut, and red plus green
  // gives yellow.
  ExpectPicture({{{-25, -425}, kRed},
                 {{-25, -375}, kBlue},
                 {{-25, 25}, kRed},
                 {{25, 25}, kBlue},
                 {{225, 25}, kRed},
                 {{375, 25}, kRed},
                 {{400, 25}, kNight},
                 {{-175, 25}, kBlue},
                 {{-175, -25}, kNight},
                 {{-20, 420}, kRed},
                 {{-40, 420}, kNight},
                 {{0, 800}, kYellow}});
}

// Rows fade out toward an edge that the list can still scroll to, and only there.
TEST_F(WindowTest, AScrollListFadesTowardTheEdgesWithMoreBeyondThem) {
  const auto root = Build(R"(<Canvas/>
    <node name="List" size="400 600"><ScrollView fade="100"/>
      <node size="400 0"><Layout kind="column" fit="height"/><node size="400 2000"><Image color="#f00"/></node></node>
    </node>)");
  const auto list = root->Child<ScrollView>("List");
  const auto redAt = [this](float y) {
    const Bitmap picture = _window.TakePicture();
    return static_cast<int>(picture.At(200, static_cast<int>(192 - y / 5)).r);
  };
  // A point 50 units from the edge is halfway through the fade of 100, so it is an even mix of the
  // red and the background: (255 + 42) / 2 = 148.
  const int faded = (255 + kNight.r) / 2;

  // A position of 1 is the top of the list, with more only below it, and 0 is the bottom.
  list->SetNormalisedPosition(1);
  EXPECT_EQ(redAt(290), 255);
  EXPECT_EQ(redAt(0), 255);
  EXPECT_NEAR(redAt(-250), faded, 16);
  EXPECT_LT(redAt(-296), kNight.r + 24);

  list->SetNormalisedPosition(0.5f);
  EXPECT_NEAR(redAt(250), faded, 16);
  EXPECT_NEAR(redAt(-250), faded, 16);
  list->SetNormalisedPosition(0);
  EXPECT_EQ(redAt(-290), 255);
}

TEST_F(WindowTest, DecodesOnlyWhatShowsAndReportsADamagedPictureOnce) {
  const auto root = Build(R"(<Canvas/>
    <node size="400"><Image sprite="art/Flag"/></node>
    <node name="Cover" inset="0"><Image/></node>
    <node at="2000 0" size="400"><Image sprite="art/Flag"/></node>
    <node alpha="0" size="400"><Image sprite="art/Flag"/></node>)");
  // Nothing of the flags shows yet: one lies under the opaque cover, one is off the screen and one
  // has an alpha of 0. The damaged level is therefore not read, and no error comes.
  _window.Draw();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  root->Child("Cover")->SetAlpha(0.5f);
  // The cover now lets the first flag through, so its larger level is read and fails. The second
  // draw must not report it again.
  _window.Draw();
  _window.Draw();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("art/sprites/Flag.0.png")));
}

TEST_F(WindowTest, OutlinesLieBeneathAllLetters) {
  WriteFonts();
  Build(R"(<Canvas/><Text font-size="800" color="#f00" outline="30%" outline-color="#00f">II</Text>)");
  const Bitmap picture = _window.TakePicture();
  std::vector<Pixel> runs;
  for (int x = 0; x < picture.width; ++x) {
    const Pixel pixel = picture.At(x, picture.height / 2);
    // Only the two exact colours count, so blended pixels at the letters' edges neither begin nor
    // break a run.
    if ((pixel == kRed || pixel == kBlue) && (runs.empty() || runs.back() != pixel)) runs.push_back(pixel);
  }
  EXPECT_THAT(runs, testing::ElementsAre(kBlue, kRed, kBlue, kRed, kBlue));
}

// Typing shows a centred text's letters where the whole text puts them, on every line, and nowhere else.
TEST_F(WindowTest, RevealsLettersWhereTheWholeTextPutsThem) {
  WriteFonts();
  const auto text = Build("<Canvas/><node name='Line' size='1000 700'><Text font-size='200' color='#f00'/></node>")
                        ->Child<Text>("Line");
  text->SetText("popcorn\npop");
  const auto inked = [this] {
    const Bitmap picture = _window.TakePicture();
    std::vector<bool> ink;
    for (const Pixel& pixel : picture.pixels) ink.push_back(pixel.r > 128 && pixel.g < 100);
    return ink;
  };
  const std::vector<bool> whole = inked();
  // Nine letters go past the seven of the first line but not to the end of the second. Centring
  // only the visible part would shift that second line.
  text->SetVisibleLetters(9);
  const std::vector<bool> typed = inked();

  int shown = 0;
  int misplaced = 0;
  for (size_t index = 0; index < typed.size(); ++index) {
    shown += typed[index];
    misplaced += typed[index] && !whole[index];
  }
  // Without this check a picture with no letters at all would pass, since nothing in it could be
  // misplaced.
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, std::ranges::count(whole, true));
  EXPECT_EQ(misplaced, 0);
}

}  // namespace
}  // namespace brisquel

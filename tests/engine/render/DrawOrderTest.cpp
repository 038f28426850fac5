/*
 * Checks in which order graphics are drawn, which of them a tap reaches, and how much of one shows
 * beneath those drawn after it. The list runs from the bottom graphic to the top, and the checks
 * of what shows take one such list as their input. Points are in world units, with 100 canvas
 * units to one.
 */
#include "engine/EngineTest.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Image.h"

namespace brisquel {
namespace {

class DrawOrderTest : public EngineTest {
 protected:
  // An empty name stands for a point where no graphic takes the tap.
  static std::string TappedAt(Vec2 worldPoint) {
    const auto graphic = DrawOrder::TopmostAt(worldPoint);
    return graphic ? graphic->GetNode()->Name() : "";
  }
};

TEST_F(DrawOrderTest, SortsByInheritedOrderThenByTree) {
  Build(R"(
    <node name="Ui"><Canvas/><Image/>
      <node name="Popup" order="20"><node name="OnPopup"><Image/></node></node>
      <node name="Button"><Image/></node>
      <node name="Hidden" hidden="true"><Image/></node>
      <node name="Disabled"><Image enabled="false"/></node>
    </node>
    <node name="Flash" order="15"><SpriteRenderer/></node>
    <node name="World"><SpriteRenderer/></node>)");
  std::vector<std::string> names;
  for (const auto& entry : DrawOrder::List()) names.push_back(entry.graphic->GetNode()->Name());
  // World is last in the tree yet first here: a canvas without an order stands above a sprite
  // without one, and below 15. OnPopup takes the 20 of its parent, and what is hidden or disabled
  // is not listed.
  EXPECT_THAT(names, testing::ElementsAre("World", "Ui", "Button", "Flash", "OnPopup"));
}

TEST_F(DrawOrderTest, TapsStopAtTheTopmostGraphicWithinMasksAndTheScreen) {
  Build(R"(<Canvas/>
    <node name="Back" size="3000"><Image/></node>
    <node name="Clear" at="0 500" size="100" alpha="0"><Image/></node>
    <node name="Glow" size="3000"><Image taps="false"/></node>
    <node name="Shrunk" size="100" scale="0"><Image/></node>
    <node name="Turned" at="0 -500" size="400 20" rotate="90"><Image/></node>
    <node name="View" size="200"><Mask/><node name="Row" size="800 100"><Image/></node></node>
    <node name="Margin" at="-700 0" size="100"><Canvas outside="true"/><Image/></node>)");
  // A graphic with an alpha of 0 still takes taps, one with taps turned off does not. The row
  // reaches x 4 but its mask ends at 1, and the turned bar spans y -7 to -3. The screen ends 5.4
  // from its middle, so x 6 finds nothing although Back reaches 15; only a canvas marked as
  // outside takes taps in the margin.
  const std::pair<Vec2, const char*> cases[] = {{{0, 5}, "Clear"},      {{0.9f, 0}, "Row"}, {{1.1f, 0}, "Back"},
                                                {{0, -6.5f}, "Turned"}, {{1, -5}, "Back"},  {{6, 0}, ""},
                                                {{-7, 0}, "Margin"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(TappedAt(point), name) << point.x << " " << point.y;
}

// A title shows through a dimming cover by what the cover lets through, and not at all under an opaque one; its own
// label, a glow and an unseen tap area hide nothing of it. A row in a narrow view shows only within the view.
TEST_F(DrawOrderTest, AGraphicShowsWithinItsMaskThroughWhatIsDrawnOverIt) {
  const auto root = Build(R"(<Canvas/>
    <node name="Title" size="400"><Image/><node name="Label" size="300"><Image/></node></node>
    <node name="Glow" size="3000"><Image taps="false"/></node>
    <node name="TapArea" size="3000"><Image color="#00000000"/></node>
    <node name="Dim" at="0 150" size="200"><Image color="#00000080"/></node>
    <node name="Panel" at="0 -150" size="200"><Image/></node>
    <node name="View" at="0 -600" size="200"><Mask/><node name="Row" size="800 100"><Image/></node></node>)");
  const auto& title = *root->Child<Image>("Title");
  const auto& row = *root->Child("View")->Child<Image>("Row");
  const std::vector<DrawOrder::Entry> entries = DrawOrder::List();
  // The cover's alpha byte is 0x80, or 128 of 255, so about 0.498 of the title shows through.
  const float dimmed = 1 - 128 / 255.0f;
  const std::pair<Vec2, float> cases[] = {{{0, 0}, 1}, {{0, 1.5f}, dimmed}, {{0, -1.5f}, 0}};
  for (const auto& [point, showing] : cases) EXPECT_NEAR(DrawOrder::ShowingAt(entries, title, point), showing, 1e-3f);
  EXPECT_EQ(DrawOrder::ShowingAt({}, title, {0, 0}), 0) << "a graphic that is not drawn does not show";

  // Of the five points, the middle is in full sight, two are under the dimming cover and two under the panel.
  EXPECT_NEAR(DrawOrder::ShowingIn(entries, title, {{-2, -2}, {2, 2}}), (1 + 2 * dimmed) / 5, 1e-3f);
  EXPECT_EQ(DrawOrder::ShowingAt(entries, row, {3, -6}), 0) << "the mask clips it there";
  // The box is the whole row, x -4 to 4, while the view spans -1 to 1. Of the five points just the
  // middle one shows, hence 1 / 5.
  EXPECT_NEAR(DrawOrder::ShowingIn(entries, row, {{-4, -6.5f}, {4, -5.5f}}), 0.2f, 1e-3f);
}

TEST_F(DrawOrderTest, ACanvasKeepsItsScaleWhenMovedOutOfAnother) {
  const auto inner = Build("<Canvas/><node name='Inner'><Canvas/></node>")->Child("Inner");
  // A nested canvas must not multiply its scale by the outer one's, which would give 0.0001, nor
  // lean on it, which would leave 1 once it has moved out.
  EXPECT_FLOAT_EQ(inner->ToWorld().Scale().x, 0.01f);
  inner->KeepAcrossScenes();
  Step();
  EXPECT_FLOAT_EQ(inner->ToWorld().Scale().x, 0.01f);
}

}  // namespace
}  // namespace brisquel

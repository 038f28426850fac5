#include "engine/EngineTest.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Image.h"

namespace brisquel {
namespace {

class DrawOrderTest : public EngineTest {
 protected:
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
  const std::pair<Vec2, const char*> cases[] = {{{0, 5}, "Clear"},      {{0.9f, 0}, "Row"}, {{1.1f, 0}, "Back"},
                                                {{0, -6.5f}, "Turned"}, {{1, -5}, "Back"},  {{6, 0}, ""},
                                                {{-7, 0}, "Margin"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(TappedAt(point), name) << point.x << " " << point.y;
}

// A title is out of sight under a seen cover, but not under its own label, a glow or an unseen tap area.
TEST_F(DrawOrderTest, AGraphicIsCoveredOnlyBySeenGraphicsThatTakeTaps) {
  const auto root = Build(R"(<Canvas/>
    <node name="Title" size="400"><Image/><node name="Label" size="300"><Image/></node></node>
    <node name="Glow" size="3000"><Image taps="false"/></node>
    <node name="TapArea" size="3000"><Image color="#00000000"/></node>
    <node name="Cover" at="0 150" size="200"><Image color="#00000080"/></node>)");
  const auto& title = *root->Child<Image>("Title");
  EXPECT_FALSE(DrawOrder::IsCoveredAt(title, {0, 0}));
  EXPECT_TRUE(DrawOrder::IsCoveredAt(title, {0, 1.5f}));
}

TEST_F(DrawOrderTest, ACanvasKeepsItsScaleWhenMovedOutOfAnother) {
  const auto inner = Build("<Canvas/><node name='Inner'><Canvas/></node>")->Child("Inner");
  EXPECT_FLOAT_EQ(inner->ToWorld().Scale().x, 0.01f);
  inner->KeepAcrossScenes();
  Step();
  EXPECT_FLOAT_EQ(inner->ToWorld().Scale().x, 0.01f);
}

}  // namespace
}  // namespace brisquel

/*
 * Checks the sizes and places that nested column, row and grid layouts reach after a single step,
 * first when built and again when a child is destroyed.
 */
#include "engine/EngineTest.h"

namespace brisquel {
namespace {

using LayoutTest = EngineTest;

TEST_F(LayoutTest, NestedLayoutsSettleInTheFrameOfAChange) {
  const auto root = Build(R"(<Layout kind='column' spacing='10' padding='5' fit='both' align='left'/>
    <node name='Row'><Layout spacing='20' fit='both'/>
      <node name='A' size='100 40'/><node name='Unseen' size='500' hidden='true'/>
      <node name='B' size='120' scale='.5' pivot='top-left'/>
    </node>
    <node name='Grid'><Layout kind='grid' columns='2' cell='50' fit='both'/>
      <node name='C'/><node name='D'/><node name='E'/>
    </node>)");
  Step();
  // The row is 100 + 20 + 60 wide, since B counts at its scaled size and the hidden node not at
  // all. With padding that makes 190. The height is 60 + 10 + 100 and padding, 180.
  EXPECT_EQ(root->Size(), Vec2(190, 180));
  EXPECT_EQ(root->Child("A")->WorldPosition(), Vec2(-40, 55));
  EXPECT_EQ(root->Child("B")->WorldPosition(), Vec2(30, 85));
  EXPECT_EQ(root->Child("E")->WorldPosition(), Vec2(-65, -60));
  root->Child("C")->Destroy();
  Step();
  // Two cells fit in one grid row, which takes off 50.
  EXPECT_EQ(root->Size(), Vec2(190, 130));
}

}  // namespace
}  // namespace brisquel

/*
 * Plays two prototype scenes from a bundle shipped with the tests, by real taps and by waiting;
 * the prototypes work without reporting to the controller.
 */
#include "core/assets/AssetBundlesManager.h"
#include "playfield/PlayfieldTest.h"

namespace brisquel {
namespace {

class Prototypes : public PlayfieldTest {
 protected:
  // The folder has to be registered before the bundle in it can be instantiated.
  static Handle<Node> Make(std::string_view name) {
    Assets::AddShippedFolder(ProgramFolder() / "tests/playfield/content/shipped");
    return AssetBundlesManager::Instantiate("prototypes", name);
  }
};

TEST_F(Prototypes, AreThrownTappedAndCollectedWithoutAReport) {
  Make("Range");
  RunFor(1.5f);
  const Handle<Node> tapped = Node::Named("Pop(Clone)");
  Tap(tapped->Position());
  RunFor(0.25f);
  EXPECT_TRUE(!tapped && Node::Find("PopBurst(Clone)"));

  RunFor(0.7f);
  const Handle<Node> missed = Node::Named("Pop(Clone)");
  RunFor(2.5f);
  EXPECT_FALSE(missed);
  EXPECT_THAT(_controller->TakeReports(), testing::IsEmpty());
}

// Three of the four taps count, and the third of those destroys the node; the waits let the shield
// run out.
TEST_F(Prototypes, LoseTheirArmourAPlateAtATime) {
  const Handle<Node> armored = Make("Armored");
  Step();
  // The second click meets the shield.
  for (int click = 0; click < 2; ++click) Tap();
  RunFor(0.5f);
  Tap();
  RunFor(0.3f);
  ASSERT_TRUE(armored);
  Tap();
  RunFor(0.3f);
  EXPECT_FALSE(armored);
}

}  // namespace
}  // namespace brisquel

/*
 * Checks when components wake, start, update and end, and how scenes, templates and handles behave
 * around that. A test component writes each of its hooks to a shared diary, which the tests read
 * and empty to compare the exact order. Where a bundle is needed, the test writes it first and
 * then loads from it.
 */
#include <fstream>

#include "engine/EngineTest.h"
#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DeadHandle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

// Records each hook as its node's name and the hook's, in the order in which the engine calls
// them.
class Witness : public Component {
 public:
  std::function<void()> onUpdate;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Update() override {
    Note("update");
    // The function is taken out of the member before it runs, so it runs in one update only, even
    // when it throws.
    if (onUpdate) std::exchange(onUpdate, {})();
  }
  void Note(const std::string& hook) { Shared<Diary>().push_back(GetNode()->Name() + " " + hook); }
};

class Lifecycle : public EngineTest {
 protected:
  // Markup can name the component only once it is registered, so this comes before any test builds
  // a tree.
  Lifecycle() { Shared<ComponentRegistry>().Add<Witness>(); }
  // Reading empties the diary, so each check sees only what came after the last one.
  static Diary Hooks() { return std::exchange(Shared<Diary>(), {}); }
};

TEST_F(Lifecycle, ASceneLoadsItsBundlesAFrameEachThenWakesInFileOrderBeforeAnyStartsAndSparesKeptNodes) {
  for (const char* bundle : {"art", "more"}) WriteBundle(bundle, "<sprite name='Pic' size='10 10'/>");
  WriteBundle("scenes", R"(<scene name="Menu">
      <node name="A"><node name="B"><Witness/></node><Witness/><Image sprite="art/Pic"/></node>
      <node name="Hidden" hidden="true"><Witness/></node>
      <node name="C"><Witness/><Image sprite="more/Pic"/><Image sprite="art/Pic"/></node></scene>)");
  const auto old = Node::Create("Old");
  const auto kept = Node::Create("Kept", old);
  kept->KeepAcrossScenes();
  Scenes::Loaded().Add(kept.Get(), [](const std::string& name) { Shared<Diary>().push_back(name); });

  // The two bundles that it names are read in the next frames, and its tree is built in the one after.
  Scenes::Load("Menu");
  // Taken before any frame has run, so the list begins with 0. Reading makes up 0.9 of the
  // progress, shared by the two bundles, and a bundle named twice counts once.
  std::vector<float> progress{Scenes::Progress()};
  while (Scenes::IsLoading()) {
    Step();
    progress.push_back(Scenes::Progress());
  }
  EXPECT_THAT(progress, ElementsAre(FloatEq(0), FloatEq(0.45f), FloatEq(0.9f), FloatEq(1)));

  // A wakes before B although B's component stands first in the markup, as a node's own components
  // come before its children's. Listeners to the load hear of it after all have woken and before
  // any starts, and the hidden node's component does not wake.
  EXPECT_THAT(Hooks(), ElementsAre("A awake", "A enable", "B awake", "B enable", "C awake", "C enable", "Menu",
                                   "A start", "B start", "C start"));
  EXPECT_FALSE(old);
  // Kept was a child of Old and would have died with it, had keeping it not taken it out of that
  // tree.
  EXPECT_TRUE(kept);
  EXPECT_FALSE(Node::Find("Hidden"));
  EXPECT_TRUE(Scenes::Child("Hidden"));
}

TEST_F(Lifecycle, ASceneThatNamesADamagedBundleLeavesTheOldOneStanding) {
  WriteBundle("art", "<sprite name='Pic' size='10 10'/>");
  std::ofstream(_folder.Path() / "broken") << "no bundle";
  WriteBundle("scenes", R"(<scene name="Menu">
      <node name="A"><Image sprite="broken/Pic"/><Image sprite="art/Pic"/></node></scene>)");
  const auto old = Node::Create("Old");

  Scenes::Load("Menu");
  Step(Scenes::kReadFrames + 2);
  EXPECT_FALSE(Scenes::IsLoading());
  // The old scene goes only when the new one can be built, so a failed read ends the loading and
  // leaves the old nodes alive.
  EXPECT_TRUE(old);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("broken")));
}

TEST_F(Lifecycle, HooksFollowAncestorsAndAComponentWakesOnce) {
  const auto parent = Build("<node name='P' hidden='true'><node name='A'><Witness/></node></node>")->Child("P");
  Step();
  EXPECT_THAT(Hooks(), IsEmpty());

  parent->Show();
  Step();
  parent->Hide();
  Step();
  parent->Show();
  Step();
  // The second showing brings only an enable: waking and starting happen once in a component's
  // life. While the parent is hidden there is no update.
  EXPECT_THAT(Hooks(), ElementsAre("A awake", "A enable", "A start", "A update", "A disable", "A enable", "A update"));
}

TEST_F(Lifecycle, ANodeMadeDuringAFrameIsUpdatedFromTheNext) {
  Node::Create("A")->Add<Witness>()->onUpdate = [] { Node::Create("B")->Add<Witness>(); };
  // Drops the wake and enable that A wrote when it was made, before the first frame.
  Hooks();
  Step(2);
  EXPECT_THAT(Hooks(), ElementsAre("A start", "A update", "B awake", "B enable", "B start", "A update", "B update"));
}

TEST_F(Lifecycle, HandlesDieAtTheEndOfTheFrameOrAfterTheDelay) {
  const auto node = Node::Create("A");
  const auto witness = Node::Create("B", node)->Add<Witness>();
  const auto lateReply = Bind(witness.Get(), &Witness::Hide);
  const auto later = Node::Create("Later");
  node->Destroy();
  later->Destroy(0.5f);
  // Destroying only marks the node, so its handles hold until the frame ends. The component on its
  // child then dies with it, and whatever still uses them throws.
  EXPECT_TRUE(witness);

  Step();
  EXPECT_FALSE(witness);
  EXPECT_THROW(node->Show(), Error);
  EXPECT_THROW(lateReply(), Error);
  EXPECT_THROW(Node::Create("Orphan", node), Error);

  // With the frame already run this makes about 0.467 s, short of the delay of 0.5 s; the next 0.1
  // s passes it.
  RunFor(0.45f);
  EXPECT_TRUE(later);
  RunFor(0.1f);
  EXPECT_FALSE(later);
}

// For code whose own screen has gone: the scene that took its place cannot be reached by a name.
TEST_F(Lifecycle, WhileOutOfReachNoSearchByNameFindsTheScene) {
  Node::Create("MainCanvas");
  {
    // The scene is out of reach for as long as this object lives, so the end of the block brings
    // it back.
    const Scenes::OutOfReach outOfReach;
    EXPECT_FALSE(Node::Find("MainCanvas"));
    EXPECT_THROW(Node::Named("MainCanvas"), DeadHandle);
    EXPECT_THROW(Scenes::Child("MainCanvas"), DeadHandle);
  }
  EXPECT_TRUE(Node::Find("MainCanvas"));
  EXPECT_TRUE(Scenes::Child("MainCanvas"));
}

TEST_F(Lifecycle, AnErrorEndsOneHandlerOnly) {
  Node::Create("A")->Add<Witness>()->onUpdate = [] { Node::Named("Nobody"); };
  const auto other = Node::Create("B")->Add<Witness>();
  Event<int> event;
  int sum = 0;
  event.Add(other.Get(), [] { throw Error("first listener"); });
  // A bound argument comes before the fired one: 40 + 2 = 42. The sum also shows that the second
  // listener ran after the first had thrown.
  event.Add(
      other.Get(), [&sum](int bound, int given) { sum = bound + given; }, 40);

  Step();
  event.Fire(2);

  EXPECT_EQ(Hooks().back(), "B update");
  EXPECT_EQ(sum, 42);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nobody"), "first listener"));
}

TEST_F(Lifecycle, AHiddenTemplateWakesItsExtraComponentWhenShown) {
  WriteBundle("pops", "<template name='Pop'/>");
  // The bundle is found although its name is written here in capitals. The added component sleeps
  // with the hidden copy and wakes within the call that shows it, without a frame.
  const auto pop = Assets::Get<Template>("POPS", "Pop").With<Witness>().Hidden().Instantiate();
  EXPECT_THAT(Hooks(), IsEmpty());
  pop->Show();
  EXPECT_THAT(Hooks(), ElementsAre("Pop(Clone) awake", "Pop(Clone) enable"));
}

TEST_F(Lifecycle, AnchorsAndInsetsPlaceAChildInItsParentsBox) {
  const auto root = Build(R"(<node name="Frame" size="400 200" at="100 0" scale="2">
      <node name="Badge" anchor="top-right" at="-10 0"/><node name="Inside" inset="10 20 30 40"/></node>)");
  // The parent's top right corner is (200, 100) from its centre. Less 10 in x, doubled by the
  // scale and moved by 100, that makes (480, 200).
  EXPECT_EQ(root->Child("Badge")->WorldPosition(), Vec2(480, 200));
  // Insets are given as left, top, right and bottom: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
  // The uneven sides shift the centre by (10 - 30) / 2 = -10 and (40 - 20) / 2 = 10.
  EXPECT_EQ(root->Child("Frame/Inside")->Size(), Vec2(360, 140));
  EXPECT_EQ(root->Child("Inside")->Position(), Vec2(-10, 10));
}

TEST_F(Lifecycle, ARestartResetsSharedState) {
  Time::SetScale(3);
  Node::Create("Kept")->KeepAcrossScenes();
  // A new engine takes the place of the old one, and with it go the time scale and even the nodes
  // kept across scenes.
  _engine.emplace(EngineOptions{});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Node::Find("Kept"));
}

}  // namespace
}  // namespace brisquel

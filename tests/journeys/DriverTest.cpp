#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "core/save/GameSaveManager.h"
#include "driver/Autoplay.h"
#include "driver/Journey.h"
#include "driver/Monkey.h"
#include "driver/Script.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "journeys/soak/FirstDownload.h"

namespace brisquel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Handle<Node> AddPatch(const std::string& name) {
  const auto node = Node::Create(name, Node::Named("MainCanvas"));
  node->SetSize({200, 100});
  node->Add<Image>();
  return node;
}

// A save that the server would not give back is found at the first calm restart, and only at a calm one: a new day
// may change the save by itself.
TEST(Driver, RandomPlayComparesTheSaveWhenItRestartsAtACalmMoment) {
  constexpr int kEveryTime = 1;
  Journey game;
  game.Set("currency.C01", "12345");
  game.AdvanceClock(std::chrono::days(1));
  EXPECT_NO_THROW(Monkey(game, 1, kEveryTime).Play(3));

  game.Restart();
  game.Set("currency.C01", "12345");
  EXPECT_THAT([&] { Monkey(game, 1, kEveryTime).Play(3); },
              ThrowsMessage<DriveFailure>(HasSubstr("a restart changed the save:\n  currency.C01: \"12345\"")));
}

// A value that never reached the disk is gone after a restart, and the comparison names it, even an empty one.
TEST(Driver, ARestartThatDeletesAKeyChangedTheSave) {
  Journey game(PlayerKind::Ready);
  GameSaveManager::SaveKeyToFile("probe.word", "kept");
  GameSaveManager::SaveKeyToFile("probe.empty", "");
  EXPECT_THAT([&] { game.RestartAndCompare(); },
              ThrowsMessage<DriveFailure>(HasSubstr("\n  probe.empty: deleted\n  probe.word: deleted")));
}

TEST(Driver, TapsOnlyWhatAPersonCould) {
  Journey game(PlayerKind::New);
  game.WaitFor("Intro");
  const auto button = AddPatch("Probe")->Add<Button>();
  int clicks = 0;
  button->OnClick(button.Get(), [&clicks] { ++clicks; });
  game.Tap("MainCanvas/Probe");
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  EXPECT_FALSE(game.CanTap("Probe"));
  button->SetInteractable(true);
  button->GetNode()->SetPosition({900, 0});
  EXPECT_FALSE(game.CanTap("Probe"));
  button->GetNode()->SetPosition({});
  AddPatch("Cover");
  EXPECT_FALSE(game.CanTap("Probe"));
}

TEST(Driver, FailsOnAnErrorAnOverflowingTextOrAWrongValue) {
  Journey game(PlayerKind::New);
  game.WaitFor("Intro");
  std::istringstream script("set colour deep plum\nexpect colour deep plum\nexpect colour red");
  EXPECT_THAT([&] { RunScript(game, script); }, ThrowsMessage<DriveFailure>(HasSubstr("line 3")));

  const auto label = AddPatch("Probe")->Add<Text>();
  label->After(0, [] { Node::Named("Nobody"); });
  EXPECT_THAT([&] { game.Run(1); }, ThrowsMessage<DriveFailure>(HasSubstr("Nobody")));

  label->SetText(std::string(80, 'W'));
  EXPECT_THAT([&] { game.Run(1); }, ThrowsMessage<DriveFailure>(HasSubstr("overflows")));
}

// A download that keeps failing ends on a screen that says little; the failure says which file and why.
TEST(Driver, NamesTheRequestsThatFailedWhenItFails) {
  Journey game(PlayerKind::New);
  game.Tap("AcceptTermsButton");
  Http::SetFaults([](const std::string& url) {
    return url.find("/media/") == url.npos ? Http::Fault::None : Http::Fault::ReplyLost;
  });
  EXPECT_THAT([&] { DownloadAsANewGuest(game); },
              ThrowsMessage<DriveFailure>(testing::ContainsRegex(
                  "Requests that failed:\n.*/media/[a-z_]+ after [0-9.]+ s: status 0, 0 bytes, The reply was lost")));
}

TEST(Driver, NamesTheTextsDrawnTooSmallToRead) {
  Journey game(PlayerKind::New);
  game.WaitFor("Intro");
  const auto node = Node::Create("Probe", Node::Named("MainCanvas"));
  node->SetSize({400, 100});
  const auto label = node->Add<Text>();
  label->SetText("Hello");
  const auto small = [&] { return testing::Contains(HasSubstr("\"Hello\" MainCanvas/Probe")); };

  EXPECT_THAT(game.SmallTexts(30), testing::Not(small()));
  node->SetScale(0.25f);
  EXPECT_THAT(game.SmallTexts(30), small());
  label->SetColor({.a = 0});
  EXPECT_THAT(game.SmallTexts(30), testing::Not(small()));
}

// A person at the driver sees the pops only in the tree, and taps them where it says.
TEST(Driver, TellsWhereThePopsAreSoThatAPersonCanPlayByHand) {
  Journey game(PlayerKind::Ready);
  StartLevel(game, {1, 0, 1});
  WaitForPlay(game);
  // A thorn would cost a life, not score.
  const std::regex plainPop(R"(\n pop \S+ at (-?\d+) (-?\d+)\n)");
  game.WaitUntil([&] { return std::regex_search("\n" + DescribePops(), plainPop); }, "a pop to tap");

  testing::internal::CaptureStdout();
  std::istringstream look("tree");
  RunScript(game, look);
  const std::string tree = testing::internal::GetCapturedStdout();
  std::smatch pop;
  ASSERT_TRUE(std::regex_search(tree, pop, plainPop)) << tree;

  EXPECT_EQ(game.TextOf("PopsScore/Total"), "0");
  std::istringstream tap(fmt::format("tap-at {} {}\nrun 1", pop[1].str(), pop[2].str()));
  RunScript(game, tap);
  EXPECT_EQ(game.TextOf("PopsScore/Total"), "1");
}

}  // namespace
}  // namespace brisquel

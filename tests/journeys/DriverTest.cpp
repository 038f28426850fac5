#include <sstream>

#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "driver/Script.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"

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

}  // namespace
}  // namespace brisquel

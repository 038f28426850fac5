#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Errands.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "driver/Journey.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

namespace brisquel {
namespace {

using testing::IsEmpty;

constexpr float kSettleSeconds = 3;
constexpr char kSceneElsewhere[] = "OptionsMenu";
constexpr char kErrorAlert[] = "AlertPopupEX1";
// Of the scene elsewhere, which a reply of the old screen must leave as it is.
constexpr char kWayBack[] = "BackButton";

// What the restart cannot compare, as the server knows nothing of it: the errand's player has played enough for the
// next daily step too, whose badge lights.
bool IsKeptBeyondTheSave(const Errand& errand) {
  if (errand.endpoint != "dailyTask/getDailyTaskRewards") return true;
  return AlertsNotificationManager::CheckNotification(badge::kDailyTask, "1");
}

// Whether the errand's own request is sent from a screen that a player can leave while it is in flight: by a tap, by
// opening the screen, or by the end of a played level or run, which sends its result. Left out are the start-up with
// its sign-ins and imports, the tutorial and the first download, whose screens lead nowhere else.
bool IsLeftWhileInFlight(const Errand& errand) {
  const std::string last = Split(errand.steps, ", ").back();
  const bool isTapOrPlay = std::isupper(last.front()) || last == "win" || last == "lose";
  return isTapOrPlay && errand.player != PlayerKind::New && errand.steps.find("relaunch") == std::string::npos;
}

// Keeps the errand's own request unsent, and only that, while the other requests of the last step go on: a tap may
// send others first.
class ErrandHold {
 public:
  explicit ErrandHold(const Errand& errand) : _errand(errand) {}
  ~ErrandHold() { Release(); }

  // Each launch forgets the holds, so they are set again at each look.
  bool IsRequested() {
    Http::SetHolds([this](const std::string& url) {
      const bool isOwn = IsOfTheErrand(_errand, url);
      _isRequested = _isRequested || isOwn;
      return isOwn;
    });
    return _isRequested;
  }
  static void Release() { Http::SetHolds({}); }

 private:
  const Errand& _errand;
  bool _isRequested = false;
};

// Plays the errand up to its own request, which then waits.
void RunUntilHeld(Driver& game, const Errand& errand, ErrandHold& hold) {
  Errand lastStep = errand;
  lastStep.steps = ApproachErrand(game, errand);
  RunErrand(game, lastStep, [&] { return hold.IsRequested(); });
}

void LetTheReplyCome(Driver& game) {
  ErrandHold::Release();
  game.WaitUntil([] { return Http::IsIdle(); }, "the reply");
}

// Plays the errand up to its own request, leaves for the scene by code and takes the steps there while the request
// waits; then lets the reply come, which shows no error.
void LeaveWhileHeld(Driver& game, const Errand& errand, std::string_view scene,
                    const std::function<void()>& meanwhile = {}) {
  ErrandHold hold(errand);
  RunUntilHeld(game, errand, hold);
  game.GoToScene(scene);
  if (meanwhile) meanwhile();
  const auto errors = game.ErrorsDuring([&] {
    LetTheReplyCome(game);
    game.Run(kSettleSeconds);
  });
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_FALSE(game.IsShown(kErrorAlert)) << game.Tree();
}

// Leaves the screen by code while the errand's request waits. The reply keeps what it changes, shows no error on the
// screen that came next and leaves its controls alone, and the next start agrees with the save.
void LeaveWhileInFlight(const Errand& errand) {
  Journey game(ErrandOptions(errand));
  LeaveWhileHeld(game, errand, kSceneElsewhere);
  EXPECT_TRUE(game.CanTap(kWayBack)) << game.Tree();
  EXPECT_TRUE(IsKeptBeyondTheSave(errand)) << "the badges";
  game.RestartAndCompare();
}

// Every node of the scene, and whether it shows.
std::vector<std::string> Shown() {
  std::vector<std::string> shown;
  const std::function<void(const Node&)> visit = [&](const Node& node) {
    for (const auto& child : node.ChildList()) {
      shown.push_back(fmt::format("{} {}", child->Path(), child->IsActive()));
      visit(*child);
    }
  };
  visit(Shared<Stage>().Root());
  return shown;
}

// Opens the screen of the moment again, so that the one that takes its place holds the same names.
void OpenAgain(Driver& game) {
  const int64_t switched = Scenes::SwitchFrame();
  GameManagerScript::LoadScene(Scenes::Current());
  game.WaitUntil([switched] { return Scenes::SwitchFrame() != switched; }, "the same screen again");
  game.Run(kSettleSeconds);
}

// The reply of a screen that has gone leaves the copy of that screen that came next as it was, though every node of
// the old one has its namesake there.
void LeaveForTheSameScreen(const Errand& errand) {
  Journey game(ErrandOptions(errand));
  ErrandHold hold(errand);
  RunUntilHeld(game, errand, hold);
  OpenAgain(game);
  const std::vector<std::string> before = Shown();
  const auto errors = game.ErrorsDuring([&] { LetTheReplyCome(game); });
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(Shown(), before);
}

constexpr char kHomeScene[] = "MainMenu";
constexpr char kConnectingPopup[] = "ConnectingPopup";

// Whether the connecting popup stands for the settle time, so that what it covers stays out of reach.
bool StaysCovered(Driver& game) {
  for (int frame = 0; game.IsShown(kConnectingPopup); ++frame) {
    if (frame == kSettleSeconds * kFramesPerSecond) return true;
    game.Step();
  }
  return false;
}

// Takes the errand's steps again from the home screen, until the request is made again or the screen stays covered.
void TakeTheStepsAgain(Driver& game, const Errand& errand) {
  const auto isCovered = [&] { return StaysCovered(game); };
  try {
    RunErrand(game, errand, isCovered);
  } catch (const DriveFailure&) {
    // A step of the script that waits for a level or a scene gives up behind the cover.
    if (!isCovered()) throw;
  }
}

// Leaves the screen by code while the errand's request waits, comes back from the home screen and takes the same
// steps again. Then both go: the server grants once, and the save counts no more than that.
void ClaimAgainOnTheNextCopy(const Errand& errand) {
  Journey game(ErrandOptions(errand));
  LeaveWhileHeld(game, errand, kHomeScene, [&] { TakeTheStepsAgain(game, errand); });
  game.RestartAndCompare();
}

std::string NameOf(std::string_view endpoint) {
  std::string name(endpoint);
  std::ranges::replace(name, '/', '_');
  return name;
}

std::vector<const Errand*> ErrandsLeftInFlight() {
  std::vector<const Errand*> left;
  for (const Errand& errand : Errands()) {
    if (IsLeftWhileInFlight(errand)) left.push_back(&errand);
  }
  return left;
}

// Every screen that a request is sent from by a tap or by the end of play, one errand each.
using LateReply = testing::TestWithParam<const Errand*>;

TEST_P(LateReply, KeepsWhatItChangesOnAScreenThatHasGone) {
  LeaveWhileInFlight(*GetParam());
}

// Other screens that send an errand's request: a level's start from its own result panels.
const std::string kPlayedLevel = "AdventureButton, World1/WorldButton, Act1, PlayButton, wait Gameplay, ";
const Errand kOtherWays[] = {
    {"adventure/startAdventurePlay", kPlayedLevel + "win, WinGamePanel/PlayAgain"},
    {"adventure/startAdventurePlay", kPlayedLevel + "lose, LoseGamePanel/Retry"},
};

std::vector<const Errand*> OtherWays() {
  std::vector<const Errand*> ways;
  for (const Errand& errand : kOtherWays) ways.push_back(&errand);
  return ways;
}

std::string TestName(const testing::TestParamInfo<const Errand*>& row) {
  return NameOf(row.param->endpoint);
}

// Screens whose code, after a reply, shows or hides parts of their own, and whose next copy would show the change.
constexpr std::string_view kRedrawnScreens[] = {
    "crackle/dailyCrakleSummon",
    "home/getHomeEmbersAdRewards",
    "adventure/getAdventureActGiftRewards",
    "adventure/getAdventureWorldGiftRewards",
    "shop/buyClassicSkin",
    "shop/buyShopCurrency",
    "user/bindGuestUser",
    "energy/rechargeEnergyByPlayer",
};

std::vector<const Errand*> RedrawnScreens() {
  std::vector<const Errand*> errands;
  for (const Errand& errand : Errands()) {
    if (std::ranges::find(kRedrawnScreens, errand.endpoint) != std::end(kRedrawnScreens)) errands.push_back(&errand);
  }
  return errands;
}

using LateReplyOnTheSameScreen = testing::TestWithParam<const Errand*>;

TEST_P(LateReplyOnTheSameScreen, LeavesItsNextCopyAsItWas) {
  LeaveForTheSameScreen(*GetParam());
}

// Each errand whose steps can be taken again while its request waits: a restart on the way would drop the request.
std::vector<const Errand*> ErrandsClaimedAgain() {
  std::vector<const Errand*> errands;
  for (const Errand* errand : ErrandsLeftInFlight()) {
    if (errand->steps.find("restart") == std::string::npos) errands.push_back(errand);
  }
  return errands;
}

using LateReplyClaimedAgain = testing::TestWithParam<const Errand*>;

TEST_P(LateReplyClaimedAgain, CountsWhatTheServerGrantedOnce) {
  ClaimAgainOnTheNextCopy(*GetParam());
}

INSTANTIATE_TEST_SUITE_P(Errands, LateReply, testing::ValuesIn(ErrandsLeftInFlight()), TestName);
INSTANTIATE_TEST_SUITE_P(OtherWays, LateReply, testing::ValuesIn(OtherWays()),
                         [](const testing::TestParamInfo<const Errand*>& row) {
                           return fmt::format("{}_{}", TestName(row), row.index);
                         });
INSTANTIATE_TEST_SUITE_P(Errands, LateReplyOnTheSameScreen, testing::ValuesIn(RedrawnScreens()), TestName);
INSTANTIATE_TEST_SUITE_P(Errands, LateReplyClaimedAgain, testing::ValuesIn(ErrandsClaimedAgain()), TestName);

}  // namespace
}  // namespace brisquel

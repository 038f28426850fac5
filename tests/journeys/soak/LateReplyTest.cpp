#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Errands.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "driver/Journey.h"
#include "engine/net/Http.h"

namespace brisquel {
namespace {

using testing::IsEmpty;

constexpr float kSettleSeconds = 3;
constexpr char kSceneElsewhere[] = "OptionsMenu";
constexpr char kErrorAlert[] = "AlertPopupEX1";

// What the restart cannot compare, as the server knows nothing of it: the errand's player has played enough for the
// next daily step too, whose badge lights.
bool IsKeptBeyondTheSave(const Errand& errand) {
  if (errand.endpoint != "dailyTask/getDailyTaskRewards") return true;
  return AlertsNotificationManager::CheckNotification(badge::kDailyTask, "1");
}

// Whether the errand's last step is the tap that sends its request. Left out are the start-up and the sign-ins, a
// played level, the tutorial, and the refreshes that opening the shop makes, whose requests belong to no tap.
bool IsLeftByATap(const Errand& errand) {
  const std::string last = errand.steps.substr(errand.steps.rfind(", ") + 2);
  if (errand.player == PlayerKind::New || !std::isupper(last.front())) return false;
  return errand.steps.find("relaunch") == std::string::npos && errand.steps != "ShopButton";
}

// Leaves the screen by code between the tap that sends the request and its reply. The reply keeps what it changes,
// shows no error on the screen that came next, and the next start agrees with the save.
void LeaveWhileInFlight(const Errand& errand) {
  Journey game(ErrandOptions(errand));
  const std::string last = ApproachErrand(game, errand);
  game.WaitUntil([&] { return game.CanTap(last); }, last);
  Http::SetPace(Http::Pace::Held);
  game.Tap(last);
  game.WaitUntil([] { return !Http::IsIdle(); }, "the request");
  game.GoToScene(kSceneElsewhere);
  const auto errors = game.ErrorsDuring([&] {
    Http::SetPace(Http::Pace::Lockstep);
    game.WaitUntil([] { return Http::IsIdle(); }, "the reply");
    game.Run(kSettleSeconds);
  });
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_FALSE(game.IsShown(kErrorAlert)) << game.Tree();
  EXPECT_TRUE(IsKeptBeyondTheSave(errand)) << "the badges";
  game.RestartAndCompare();
}

std::string NameOf(std::string_view endpoint) {
  std::string name(endpoint);
  std::ranges::replace(name, '/', '_');
  return name;
}

std::vector<const Errand*> TappedErrands() {
  std::vector<const Errand*> tapped;
  for (const Errand& errand : Errands()) {
    if (IsLeftByATap(errand)) tapped.push_back(&errand);
  }
  return tapped;
}

// Every screen that a tap sends a request from, one errand each.
using LateReply = testing::TestWithParam<const Errand*>;

TEST_P(LateReply, KeepsWhatItChangesOnAScreenThatHasGone) {
  LeaveWhileInFlight(*GetParam());
}

INSTANTIATE_TEST_SUITE_P(Errands, LateReply, testing::ValuesIn(TappedErrands()),
                         [](const testing::TestParamInfo<const Errand*>& row) { return NameOf(row.param->endpoint); });

}  // namespace
}  // namespace brisquel

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Errands.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "driver/Journey.h"
#include "engine/net/Http.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

using testing::IsEmpty;

constexpr float kSettleSeconds = 3;
constexpr char kSceneElsewhere[] = "OptionsMenu";
constexpr char kErrorAlert[] = "AlertPopupEX1";

// Screens whose late replies once lost a change or showed an error; the short form leaves these.
const struct {
  std::string_view endpoint;
  // What the restart cannot compare, as the server knows nothing of it.
  bool (*isKept)() = nullptr;
} kOnceFaulty[] = {
    {"levelRewards/getLevelStepRewards"},
    {"myTeam/incrementPP"},
    {"myTeam/evolvePower"},
    {"mailBox/claimMail"},
    // The errand's player has played enough for the next step too, whose badge lights.
    {"dailyTask/getDailyTaskRewards",
     [] { return AlertsNotificationManager::CheckNotification(badge::kDailyTask, "1"); }},
    {"adventure/replaceLunchbox"},
    {"inventory/useItem"},
    {"energy/rechargeEnergyByPlayer"},
    {"importTables/importLeaderboards"},
    {"shop/buyShopCurrency"},
};

// Whether the errand's last step is the tap that sends its request. Left out are the start-up and the sign-ins, a
// played level, the tutorial, and the refreshes that opening the shop makes, whose requests belong to no tap.
bool IsLeftByATap(const Errand& errand) {
  const std::string last = errand.steps.substr(errand.steps.rfind(", ") + 2);
  if (errand.player == PlayerKind::New || !std::isupper(last.front())) return false;
  return errand.steps.find("relaunch") == std::string::npos && errand.steps != "ShopButton";
}

// Leaves the screen by code between the tap that sends the request and its reply. The reply keeps what it changes,
// shows no error on the screen that came next, and the next start agrees with the save.
void LeaveWhileInFlight(const Errand& errand, bool (*isKept)() = nullptr) {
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
  EXPECT_TRUE(!isKept || isKept()) << "the badges";
  game.RestartAndCompare();
}

const Errand& ErrandOf(std::string_view endpoint) {
  const auto errand = std::ranges::find(Errands(), endpoint, &Errand::endpoint);
  if (errand == Errands().end()) throw std::invalid_argument(std::string(endpoint));
  return *errand;
}

std::string NameOf(std::string_view endpoint) {
  std::string name(endpoint);
  std::ranges::replace(name, '/', '_');
  return name;
}

using LateReply = testing::TestWithParam<size_t>;

TEST_P(LateReply, KeepsWhatItChangesOnAScreenThatHasGone) {
  const auto& [endpoint, isKept] = kOnceFaulty[GetParam()];
  LeaveWhileInFlight(ErrandOf(endpoint), isKept);
}

INSTANTIATE_TEST_SUITE_P(Screens, LateReply, testing::Range<size_t>(0, std::size(kOnceFaulty)),
                         [](const testing::TestParamInfo<size_t>& row) {
                           return NameOf(kOnceFaulty[row.param].endpoint);
                         });

// The whole form leaves every screen that a tap sends a request from; the short form is LateReply above.
using LateReplySoak = testing::TestWithParam<const Errand*>;

TEST_P(LateReplySoak, KeepsWhatItChangesOnAScreenThatHasGone) {
  if (!ShortOrWhole(0, 1)) GTEST_SKIP();
  LeaveWhileInFlight(*GetParam());
}

std::vector<const Errand*> TappedErrands() {
  std::vector<const Errand*> tapped;
  for (const Errand& errand : Errands()) {
    if (IsLeftByATap(errand)) tapped.push_back(&errand);
  }
  return tapped;
}

INSTANTIATE_TEST_SUITE_P(Errands, LateReplySoak, testing::ValuesIn(TappedErrands()),
                         [](const testing::TestParamInfo<const Errand*>& row) { return NameOf(row.param->endpoint); });

}  // namespace
}  // namespace brisquel

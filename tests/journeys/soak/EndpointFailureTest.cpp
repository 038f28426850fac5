#include <gtest/gtest.h>

#include "Errands.h"
#include "driver/Journey.h"
#include "engine/net/Http.h"
#include "rules/wire/Wire.h"
#include "server/Refusal.h"
#include "server/player/Player.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

enum class Mishap { Refused, RequestLost, ReplyLost, TokenExpired, Malformed };
constexpr std::string_view kMishapNames[] = {"Refused", "RequestLost", "ReplyLost", "TokenExpired", "Malformed"};

constexpr char kAlertButton[] = "AlertPopupEX1/Confirm";
constexpr float kSettleSeconds = 3;
// The short form takes every so manyth case, which comes round to each mishap.
constexpr int kShortFormStride = 28;

struct Case {
  const Errand* errand;
  Mishap mishap;
};

class EndpointFailureSoak : public testing::TestWithParam<Case> {
 protected:
  // The first request for the endpoint meets the mishap.
  void Provoke() {
    _armed = true;
    const Errand& errand = *GetParam().errand;
    RunErrand(_game, errand, [this] {
      // Each launch forgets the faults.
      Http::SetFaults([this](const std::string& url) { return FaultOf(url); });
      return !_armed;
    });
  }

  bool Strikes(Mishap mishap, std::string_view url) {
    const std::string path = fmt::format("/{}.php", GetParam().errand->endpoint);
    return mishap == GetParam().mishap && url.find(path) != url.npos && _armed.exchange(false);
  }

  Http::Fault FaultOf(std::string_view url) {
    if (Strikes(Mishap::RequestLost, url)) return Http::Fault::RequestLost;
    return Strikes(Mishap::ReplyLost, url) ? Http::Fault::ReplyLost : Http::Fault::None;
  }

  std::string Intercept(std::string_view path, const std::function<std::string()>& serve) {
    if (Strikes(Mishap::Refused, path)) throw server::Refusal(rules::error_code::kRefused, "by the test");
    if (Strikes(Mishap::TokenExpired, path)) throw server::Refusal(rules::error_code::kTokenExpired, "by the test");
    const std::string reply = serve();
    return Strikes(Mishap::Malformed, path) ? "<html>{" : reply;
  }

  // The title screen has only a passing text, and offers its own button again.
  void ReadTheMessage() {
    _game.WaitUntil([this] { return _game.IsShown(kAlertButton) || _game.IsShown("TextAlert"); }, "a message");
    if (_game.IsShown(kAlertButton)) _game.Tap(kAlertButton);
  }

  void ExpectAWayOn() {
    _game.Run(kSettleSeconds);
    EXPECT_FALSE(_game.IsShown(kAlertButton)) << _game.Tree();
    _game.WaitUntil([this] { return !_game.Targets().empty() || _game.IsShown("HUDPanel"); }, "a way on");
  }

  void ExpectTheServersBalances() {
    const std::string guest = _game.Get("user.guestID");
    // A bound player is no guest any more, and is left to RestartAndCompare.
    if (guest.empty()) return;
    for (const auto& [code, held] : _game.GetServer().ReadPlayer(guest).wallet) {
      EXPECT_EQ(_game.GetInt("currency." + code), held) << code;
    }
  }

  static void Prepare(server::Player& player) {
    PrepareForErrands(player);
    if (GetParam().errand->prepare) GetParam().errand->prepare(player);
  }

  std::atomic<bool> _armed = false;
  Journey _game{{.player = GetParam().errand->player,
                 .preparePlayer = Prepare,
                 .prepareServer = [this](server::ServerOptions& options) {
                   options.intercept = std::bind_front(&EndpointFailureSoak::Intercept, this);
                 }}};
};

TEST_P(EndpointFailureSoak, LeavesAWayOnAndTheNextStartAgrees) {
  const Mishap mishap = GetParam().mishap;
  if (mishap == Mishap::Malformed) {
    // A reply that nobody reads cannot be wrong. Otherwise the alert's way on is a restart.
    const auto errors = _game.ErrorsDuring([this] {
      Provoke();
      _game.Run(kSettleSeconds);
    });
    EXPECT_TRUE(errors.empty() || _game.CanTap(kAlertButton)) << errors.front();
  } else {
    Provoke();
    // A new token is fetched in silence, except by the sign-in itself.
    if (mishap != Mishap::TokenExpired || GetParam().errand->endpoint == "user/guestSignIn") ReadTheMessage();
    ExpectAWayOn();
    ExpectTheServersBalances();
  }
  _game.Restart();
  ExpectTheServersBalances();
  _game.RestartAndCompare();
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  constexpr size_t kMishaps = std::size(kMishapNames);
  for (size_t index = 0; index < Errands().size() * kMishaps; index += ShortOrWhole(kShortFormStride, 1)) {
    cases.push_back({&Errands()[index / kMishaps], static_cast<Mishap>(index % kMishaps)});
  }
  return cases;
}

std::string NameOf(const testing::TestParamInfo<Case>& test) {
  const std::string_view endpoint = test.param.errand->endpoint;
  return fmt::format("{}_{}", endpoint.substr(endpoint.rfind('/') + 1),
                     kMishapNames[static_cast<int>(test.param.mishap)]);
}

INSTANTIATE_TEST_SUITE_P(, EndpointFailureSoak, testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace brisquel

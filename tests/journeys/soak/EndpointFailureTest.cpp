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
constexpr size_t kMishaps = std::size(kMishapNames);

constexpr char kAlertButton[] = "AlertPopupEX1/Confirm";
constexpr float kSettleSeconds = 3;
// The cases are dealt out in runs of this many, one test each. The short form plays the first of each run, which
// comes round to each mishap. The names of the tests are the same in both forms.
constexpr size_t kCasesPerTest = 28;

struct Case {
  const Errand& errand;
  Mishap mishap;

  std::string Name() const {
    const std::string_view endpoint = IsDownload(errand) ? "bundleDownload" : errand.endpoint;
    return fmt::format("{}_{}", endpoint.substr(endpoint.rfind('/') + 1), kMishapNames[static_cast<int>(mishap)]);
  }
};

size_t CaseCount() {
  return Errands().size() * kMishaps;
}

// The first request for the endpoint meets the mishap, in a game of its own.
class Trial {
 public:
  explicit Trial(Case which) : _case(which) {}

  void Play() {
    if (_case.mishap == Mishap::Malformed) {
      // A reply that nobody reads cannot be wrong. Otherwise the alert's way on is a restart.
      const auto errors = _game.ErrorsDuring([this] {
        Provoke();
        _game.Run(kSettleSeconds);
      });
      EXPECT_TRUE(errors.empty() || _game.CanTap(kAlertButton)) << errors.front();
    } else {
      Provoke();
      // A new token is fetched in silence, except by the sign-ins themselves. A download tries each file again.
      const bool silent = (_case.mishap == Mishap::TokenExpired && !IsSignIn()) || IsDownload(_case.errand);
      if (!silent) ReadTheMessage();
      ExpectAWayOn();
      ExpectTheServersBalances();
    }
    _game.Restart();
    ExpectTheServersBalances();
    // The first restart after the tour brings the login bonuses.
    if (_case.errand.player == PlayerKind::New) _game.Restart();
    _game.RestartAndCompare();
  }

 private:
  bool IsSignIn() const {
    return _case.errand.endpoint == "user/guestSignIn" || _case.errand.endpoint == "user/tokenSignin";
  }

  void Provoke() {
    _armed = true;
    RunErrand(_game, _case.errand, [this] {
      // Each launch forgets the faults.
      Http::SetFaults([this](const std::string& url) { return FaultOf(url); });
      return !_armed;
    });
  }

  bool Strikes(Mishap mishap, std::string_view url) {
    return mishap == _case.mishap && IsOfTheErrand(_case.errand, url) && _armed.exchange(false);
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

  Case _case;
  std::atomic<bool> _armed = false;
  Journey _game{[this] {
    DriverOptions options = ErrandOptions(_case.errand);
    options.prepareServer = [this](server::ServerOptions& server) {
      server.intercept = std::bind_front(&Trial::Intercept, this);
    };
    return options;
  }()};
};

using EndpointFailureSoak = testing::TestWithParam<size_t>;

TEST_P(EndpointFailureSoak, LeavesAWayOnAndTheNextStartAgrees) {
  const size_t first = GetParam() * kCasesPerTest;
  const size_t end = std::min(first + ShortOrWhole(1, kCasesPerTest), CaseCount());
  for (size_t index = first; index < end; ++index) {
    const Case which{Errands()[index / kMishaps], static_cast<Mishap>(index % kMishaps)};
    SCOPED_TRACE(which.Name());
    // One case that cannot go on leaves the rest of the run to be played.
    try {
      Trial(which).Play();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndpointFailureSoak,
                         testing::Range<size_t>(0, (CaseCount() + kCasesPerTest - 1) / kCasesPerTest));

}  // namespace
}  // namespace brisquel

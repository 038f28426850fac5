#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "driver/Journey.h"
#include "server/HttpsClient.h"
#include "support/Soak.h"

namespace brisquel {
namespace {

constexpr char kAlertButton[] = "AlertPopupEX1/Confirm";
constexpr auto kOneGuestLater = std::chrono::minutes(1);

struct Tally {
  std::atomic<int> made = 0, refused = 0, otherwise = 0;
};

// Asks for new guests over HTTPS, as fast as one connection can, from the player's own address.
void AskForGuests(const server::Server& host, int times, Tally& tally) {
  auto client = server::ConnectTo(host);
  for (int attempt = 0; attempt < times; ++attempt) {
    const auto reply = server::SendOver(client, host, "user/guestSignIn", {"", "N"});
    if (reply && reply->status == 200) {
      ++tally.made;
    } else if (reply && rules::SplitFields(reply->body).at(1) == rules::error_code::kSignInFailed) {
      ++tally.refused;
    } else {
      ++tally.otherwise;
    }
  }
}

void SignInAsGuest(Journey& game) {
  game.Tap("GuestSignInButton");
  game.Tap("ConfirmGuestButton");
}

// The game's clock stands still while the script runs, so it makes exactly the guests of an hour.
TEST(SignUpFloodSoak, TurnsAScriptAwayAndLetsThePlayerInWhenItsTurnComes) {
  const int threads = ShortOrWhole(1, 8);
  const int attemptsEach = ShortOrWhole(100, 1000);
  Journey game(PlayerKind::New);
  game.Tap("AcceptTermsButton");

  Tally tally;
  {
    std::vector<std::jthread> scripts;
    for (int thread = 0; thread < threads; ++thread) {
      scripts.emplace_back([&] { AskForGuests(game.GetServer(), attemptsEach, tally); });
    }
  }
  EXPECT_EQ(tally.made, server::ServerOptions().newGuestsPerHour);
  EXPECT_EQ(tally.refused, threads * attemptsEach - tally.made);
  EXPECT_EQ(tally.otherwise, 0);

  SignInAsGuest(game);
  game.WaitForText("A generic error has occurred");
  game.Tap(kAlertButton);
  EXPECT_EQ(game.Get("user.guestID"), "");

  game.AdvanceClock(kOneGuestLater);
  SignInAsGuest(game);
  game.WaitFor("DownloadPanel");
  EXPECT_NE(game.Get("user.guestID"), "");
}

}  // namespace
}  // namespace brisquel

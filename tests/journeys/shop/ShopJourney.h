#pragma once

#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "server/player/Player.h"

namespace brisquel {

// A journey that begins in the shop, whose avatar the player has already.
class ShopJourney : public Journey {
 public:
  explicit ShopJourney(std::function<void(server::Player&)> prepare = [](server::Player&) {})
      : Journey(PlayerKind::Ready, [prepare](server::Player& player) {
          player.GiveAvatar("A2");
          prepare(player);
        }) {
    EnterShop();
  }

  void EnterShop() {
    GoToScene("MainMenu");
    Tap("ShopButton");
    WaitFor("ShopMenu");
    WaitUntilGone("LoadingLevelScreen");
  }

  // Not from home, which asks for a restart once the date has changed.
  void EnterSupply() {
    GoToScene("OptionsMenu");
    Tap("OpenQuickMenuButton");
    Tap("ToSupply");
    WaitFor("SupplyController");
    WaitUntilGone("LoadingLevelScreen");
  }

  void GlideTo(std::string_view section) {
    Tap(fmt::format("To{}", section));
    Run(0.6f);
  }

  // Taps, and waits for the server's answer.
  void Request(std::string_view button) {
    Tap(button);
    WaitUntilGone("ConnectingPopup");
  }

  void AdvanceToNextDay() {
    AdvanceClock(std::chrono::days(1));
    Restart();
  }

  int Held(std::string_view code) const { return GetInt(fmt::format("currency.{}", code)); }
};

inline void Enrich(server::Player& player) {
  player.wallet = {{"C01", 10'000}, {"C02", 500'000}, {"C03", 500'000}};
}

}  // namespace brisquel

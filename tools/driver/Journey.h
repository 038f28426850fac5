#pragma once

#include "driver/Driver.h"
#include "support/TemporaryFolder.h"

namespace brisquel {

// A driver on a fresh installation.
//   Journey game(PlayerKind::Ready, [](server::Player& player) { player.Give("C01", 500); });
//   game.Tap("ShopButton");
//   game.RestartAndCompare();
class Journey : private TemporaryFolder, public Driver {
 public:
  explicit Journey(DriverOptions options) : Driver(In(Path(), std::move(options))) {}
  explicit Journey(PlayerKind player = PlayerKind::Ready, std::function<void(server::Player&)> prepare = {})
      : Journey(DriverOptions{.player = player, .preparePlayer = std::move(prepare)}) {}

 private:
  static DriverOptions In(const std::filesystem::path& folder, DriverOptions options) {
    options.dataFolder = folder;
    return options;
  }
};

}  // namespace brisquel

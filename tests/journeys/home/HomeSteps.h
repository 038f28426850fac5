#pragma once

#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "server/player/Player.h"

namespace brisquel {

// "Mailbox", "DailyTask", "Login", "Status" or "Options".
inline void OpenUtility(Journey& game, std::string_view utility) {
  game.Tap("UtilityCenterButton");
  game.Tap(fmt::format("Utility{}Button", utility));
}

inline void DismissReward(Journey& game) {
  game.Tap("ClaimRewardPanel");
  game.WaitUntilGone("ClaimRewardPanel");
}

inline void OpenItem(Journey& game, std::string_view code) {
  if (!game.IsShown("PlayerInventory")) game.Tap("InventoryButton");
  game.ScrollTo(fmt::format("Item{}", code));
  game.Tap(fmt::format("Item{}", code));
}

inline int Held(Journey& game, std::string_view code) {
  return game.GetInt(fmt::format("currency.{}", code));
}

// So that a reward which takes the percent bonus differs from one which does not.
inline void GiveEveryAvatar(server::Player& player) {
  for (const auto& avatar : player.StaticTables()["avatars"].All()) player.GiveAvatar(avatar.Text("AvatarCode"));
  ASSERT_GT(player.BonusPercent("C02"), 0);
  ASSERT_GT(player.BonusPercent("C03"), 0);
}

}  // namespace brisquel

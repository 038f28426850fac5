#pragma once

#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "engine/render/Image.h"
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

// It brings the avatar A11 and the skin SK4.
inline void ClaimWelcomeMail(Journey& game) {
  OpenUtility(game, "Mailbox");
  game.Tap("Mail1");
  game.Tap("Claim");
  game.WaitFor("ClaimRewardPanel");
  game.WaitUntil(
      [&] {
        if (game.CanTap("MailboxPanel/Close")) return true;
        game.TapAt({0, 0});
        return false;
      },
      "the last of its popups to close");
  game.Tap("MailboxPanel/Close");
}

inline std::string SpriteOf(Journey& game, std::string_view image) {
  return game.Find(image)->Get<Image>()->GetSprite().Name();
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

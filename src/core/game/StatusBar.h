#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// What other screens need of the strip at the top of the menus, the node "PlayerStatusBar".
class StatusBar : public Component {
 public:
  // The bar's shortcuts leave one of these sections in that preference, and the shop opens on it.
  static constexpr char kShopSectionPreference[] = "ShopInitialSection";
  static constexpr int kGolivesShopSection = 3;
  static constexpr int kEmbersShopSection = 4;

  // Empty on a screen without the bar.
  static Handle<StatusBar> Find() {
    const auto node = Node::Find("PlayerStatusBar");
    return node ? node->TryGet<StatusBar>() : Handle<StatusBar>();
  }
  static void RefreshBadges() {
    if (const auto bar = Find()) bar->LoadNotification();
  }

  // Redraws the balances and the badge dots. Forcing makes the inventory drawer rebuild its list.
  virtual void Reload(bool forceItemReload) = 0;
  virtual void LoadNotification() = 0;
  virtual void ReloadPlayerName() = 0;
  virtual void ReloadProfileAvatar(const std::string& avatarCode) = 0;

  // Rewards fly to it, and play its animator's "InventoryButtonGetRewardsAnim" as they arrive.
  virtual Handle<Node> OpenInventoryButton() const = 0;
  Vec2 InventoryPos() const { return OpenInventoryButton()->WorldPosition(); }
};

}  // namespace brisquel

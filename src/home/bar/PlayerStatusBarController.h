#pragma once

#include "core/game/StatusBar.h"

namespace brisquel {

// The strip at the top of the menus: balances, profile, the inventory's button and the fold-out of utilities.
// The panels that it opens become its children.
class PlayerStatusBarController final : public StatusBar {
 public:
  void Reload(bool forceItemReload) override;
  void LoadNotification() override;
  void ReloadPlayerName() override;
  void ReloadProfileAvatar(const std::string& avatarCode) override;
  Handle<Node> OpenInventoryButton() const override { return Part("InventoryButton"); }

 private:
  void Awake() override;
  void BindButtons();
  // Of the strip itself, whatever the panels call their own nodes.
  template <class T = Node>
  Handle<T> Part(std::string_view path) const {
    return Child("Strip")->Child<T>(path);
  }
  void CurrencySetup() const;
  void ToggleUtilityCenter();
  void OpenInventory();
  void OpenMailbox();
  void OpenDailyTask();
  void OpenLoginBonus();
  void OfferShop(std::string_view currencyName, int shopSection) const;

  Handle<Node> _inventoryPanelInstance;
  Handle<Node> _mailboxInstance;
  Handle<Node> _dailyTaskInstance;
};

}  // namespace brisquel

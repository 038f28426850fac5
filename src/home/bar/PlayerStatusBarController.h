#pragma once

#include <array>

#include "core/game/StatusBar.h"

namespace brisquel {

class Button;
class Image;
class Text;

// The strip at the top of the menus: balances, profile, the inventory's button and the fold-out of utilities.
// The panels that it opens become its children.
class PlayerStatusBarController final : public StatusBar {
 public:
  void Reload(bool forceItemReload) override;
  void LoadNotification() override;
  void ReloadPlayerName() override;
  void ReloadProfileAvatar(const std::string& avatarCode) override;
  Handle<Node> OpenInventoryButton() const override;

 private:
  void Awake() override;
  // A screen that wakes first may ask for a redraw, which waking will do anyway.
  bool HasWoken() const { return _utilityCenter.IsSet(); }
  void BindButtons();
  Routine WarmInventory();
  void CurrencySetup() const;
  void ToggleUtilityCenter();
  void OpenInventory();
  void OpenMailbox();
  void OpenDailyTask();
  void OpenLoginBonus();
  void OfferShop(std::string_view currencyName, int shopSection) const;
  void FindParts();

  Handle<Image> _profileAvatarImage;
  Handle<Text> _playerNameText;
  Handle<Button> _openInventoryButton;
  Handle<Button> _buyMoreGolivesButton;
  Handle<Button> _buyMoreEmbersButton;
  Handle<Button> _toggleUtilityCenterButton;
  Handle<Node> _utilityCenter;
  Handle<Button> _utilityOptionsButton;
  Handle<Button> _utilityMailboxButton;
  Handle<Button> _utilityDailytaskButton;
  Handle<Button> _utilityLoginButton;
  Handle<Button> _utilityStatusButton;
  // Embers, then Golives.
  std::array<Handle<Text>, 2> _currency;
  Handle<Node> _inventoryPanelInstance;
  Handle<Node> _mailboxInstance;
  Handle<Node> _dailyTaskInstance;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

class Button;
class InventoryShowItemController;

inline constexpr char kInventoryBundle[] = "psb_ui_inventory";
inline constexpr char kInventoryName[] = "PlayerInventory";

// The inventory drawer: balances, lunchboxes and items. Its tiles are laid once; a new drawer lists new loot.
class PlayerStatusBarInventoryController final : public Component {
 public:
  // Of a node inside the drawer.
  static Handle<PlayerStatusBarInventoryController> Around(const Component& part) {
    return part.GetNode()->FindAbove<PlayerStatusBarInventoryController>();
  }

  void Reload() const;
  void LoadLunchboxesBar() const;
  void OpenItem(const std::string& itemCode) const;

 private:
  void Awake() override;
  void Start() override;
  void LayLunchboxes() const;
  void LayItems() const;
  void OpenBarRewards();
  void CloseInventory() const;

  Handle<Node> _currencyTextPanel;
  Handle<Node> _lunchboxesPanel;
  Handle<Node> _lunchboxesBar;
  Handle<Button> _lunchboxesBarButton;
  Handle<Node> _itemsPanel;
  Handle<Node> _itemsDrape;
  Handle<InventoryShowItemController> _itemPanel;
  Handle<Button> _closeInventoryButton;
  Handle<Node> _lunchboxRewardsPanel;
};

}  // namespace brisquel

/*
 * Declares the tile that LoadItem sets up once and UpdateAmount redraws from the wallet; a tap
 * opens the item in the drawer.
 */
#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

class Image;
class Text;

// An item's tile in the drawer.
class InventoryItemButton final : public Component {
 public:
  void LoadItem(std::string itemCode);
  void UpdateAmount() const;

 private:
  void ShowItemInspectionPanel() const;

  Handle<Image> _itemImage;
  Handle<Text> _itemAmountText;
  Handle<Node> _newItemAlert;
  std::string _itemCode;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// An item's tile in the drawer.
class InventoryItemButton final : public Component {
 public:
  void LoadItem(std::string itemCode);
  void UpdateAmount() const;

 private:
  void ShowItemInspectionPanel() const;

  std::string _itemCode;
};

}  // namespace brisquel

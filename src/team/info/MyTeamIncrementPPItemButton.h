#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// One of the infusions that the PP panel offers, with how many the player holds.
class MyTeamIncrementPPItemButton final : public Component {
 public:
  void SetItem(std::string itemCode);
  void LoadItemAmount();

  const std::string& ItemCode() const { return _itemCode; }
  int ItemAmount() const { return _itemAmount; }

 private:
  std::string _itemCode;
  int _itemAmount = 0;
};

}  // namespace brisquel

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// A boost item with the amount that the player holds.
class CrackleLuckyBoostItemButton final : public Component {
 public:
  void SetItem(std::string itemCode);
  const std::string& ItemCode() const { return _itemCode; }

 private:
  void OnEnable() override { ReloadAmount(); }
  void ReloadAmount() const;

  std::string _itemCode;
};

}  // namespace brisquel

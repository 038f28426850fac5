#pragma once

#include "engine/scene/Component.h"
#include "shop/capsules/CapsuleOffer.h"

namespace brisquel {

// One capsule. It may be filled while its division is hidden, before it wakes.
class ShopItemCapsuleButton final : public Component {
 public:
  static Handle<ShopItemCapsuleButton> Create(const Handle<Node>& grid, int slot);

  void InitItem(const CapsuleOffer& offer) const;
  void PlayRefreshAnim(int shelf) const;
  void SetItemBought() const;
};

}  // namespace brisquel

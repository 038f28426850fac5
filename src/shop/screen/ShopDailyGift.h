#pragma once

#include "core/link/Reply.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace brisquel {

// The shop's free gift, or the time until the next.
class ShopDailyGift final : public Component {
 private:
  void Awake() override;
  void SetShopDailyGift() const;
  void GetShopDailyGift();
  void ShopDailyGiftCallback(const Reply& reply) const;

  Handle<Button> _shopGiftButton;
};

}  // namespace brisquel

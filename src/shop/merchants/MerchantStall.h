#pragma once

#include "engine/scene/Component.h"
#include "shop/merchants/MerchantOffer.h"
#include "shop/merchants/ShopPowerPPButton.h"

namespace brisquel {

inline constexpr char kMerchantsBundle[] = "powers_ui_merchants";

// One merchant, with an offer or the sold-out mark on the counter.
class MerchantStall final : public Component {
 public:
  void InitPP(const Handle<ShopMerchantsPanelController>& controller, const MerchantOffer& offer);
  void PlaySouldOutAnim();

 private:
  // Leaving the division cuts the animation short.
  void OnEnable() override { ShowSoldState(); }
  void ShowSoldState() const;
  Routine ClearCounter();

  bool _isSold = false;
};

}  // namespace brisquel

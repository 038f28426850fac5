#pragma once

#include "core/link/Reply.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace brisquel {

// Fills with purchases from the merchants, and pays PP when it is full.
class MerchantsBar final : public Component {
 public:
  // Only the day's first few purchases count. Changes the save in memory; LoadMerchantsBar shows it.
  static void AddPurchase(int barFillValue);
  void LoadMerchantsBar() const;

 private:
  void Awake() override;
  void CheckPPBar();
  void DisableInfoBalloon() const { _barInfoBalloon->Hide(); }
  void ClaimPPBarCallback(const Reply& reply) const;

  Handle<Node> _merchantsBar;
  Handle<Button> _merchantsBarClaimButton;
  Handle<Node> _barInfoBalloon;
};

}  // namespace brisquel

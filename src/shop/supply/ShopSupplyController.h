#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace brisquel {

// The supply division: the balances of its three currencies, and its two lists.
class ShopSupplyController final : public Component {
 public:
  static Handle<ShopSupplyController> Find() { return Node::Named("SupplyController")->Get<ShopSupplyController>(); }

  void LoadPlayerCurrency() const;
  // Back to the bundles, with both lists at their top.
  void ResetSupplyScrollbar() const;

 private:
  void Awake() override;
  void LoadCurrencyButtons() const;
  void SetBundles() const;
  void SetOffers() const;
  void ChangeToBundlesSection() const { SelectSection(false); }
  void ChangeToOffersSection() const;
  void SelectSection(bool offers) const;

  Handle<Node> _currencyButtons;
  Handle<ScrollView> _bundlesPanel;
  Handle<ScrollView> _offersPanel;
  Handle<Button> _bundlesButton;
  Handle<Button> _offersButton;
};

}  // namespace brisquel

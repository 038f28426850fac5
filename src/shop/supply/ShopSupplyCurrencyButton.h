#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brisquel {

// A balance that describes its currency while it is held.
class ShopSupplyCurrencyButton final : public Component {
 public:
  void SetButton(std::string_view currencyCode);

 private:
  void ShowHideCurrencyDescription(bool shown) const { _currencyInfoPanel->SetShown(shown); }

  Handle<Node> _currencyInfoPanel;
};

}  // namespace brisquel

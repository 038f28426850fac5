/*
 * Fills a currency's name and description, and ties the panel that holds them to the press and
 * release of the balance.
 */
#include "shop/supply/ShopSupplyCurrencyButton.h"

#include "core/widgets/CustomButton.h"
#include "data/GeneralInfo.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void ShopSupplyCurrencyButton::SetButton(std::string_view currencyCode) {
  // Kept in the member because both pointer handlers use it long after this method has returned.
  _currencyInfoPanel = Child("CurrencyInfoPanel");
  _currencyInfoPanel->Child<Text>("Name")->SetText(GeneralInfo::GetCurrencyName(currencyCode));
  _currencyInfoPanel->Child<Text>("Description")->SetText(GeneralInfo::GetItemDescription(currencyCode));
  const auto button = Child<CustomButton>("Balance");
  button->OnPointerDown().Add(this, &ShopSupplyCurrencyButton::ShowHideCurrencyDescription, true);
  button->OnPointerUp().Add(this, &ShopSupplyCurrencyButton::ShowHideCurrencyDescription, false);
}

}  // namespace brisquel

/*
 * Switches the supply screen between its bundles and its offers, and fills its currency row. Awake
 * looks up the nodes, sets up the currency buttons and builds the bundles, while the offers are
 * built when their section is first opened. The balances are not filled in by Awake: they appear
 * once LoadPlayerCurrency is called.
 */
#include "shop/supply/ShopSupplyController.h"

#include "core/assets/AssetBundlesManager.h"
#include "data/save/Wallet.h"
#include "rules/Currencies.h"
#include "shop/Amounts.h"
#include "shop/supply/ShopSupplyButtonBase.h"
#include "shop/supply/ShopSupplyCurrencyButton.h"

namespace brisquel {
namespace {

// The order has to match the children of CurrencyButtons, since both loops pair them by index:
// child 0 is silver, child 1 gold and child 2 crystal.
constexpr const char* kCurrencies[] = {rules::currency::kSilver, rules::currency::kGold, rules::currency::kCrystal};

// Each button of the template is named after its code.
void BuildList(std::string_view panelTemplate, const Handle<ScrollView>& list) {
  for (const auto& child :
       AssetBundlesManager::Instantiate(kSupplyBundle, panelTemplate, list->Content())->Children()) {
    // Children without a supply button, such as plain decoration, are passed over.
    if (const auto button = child->TryGet<ShopSupplyButtonBase>()) button->SetSupplyCode(child->Name());
  }
}

}  // namespace

void ShopSupplyController::Awake() {
  _currencyButtons = Child("CurrencyButtons");
  _bundlesPanel = Child<ScrollView>("BundlesPanel");
  _offersPanel = Child<ScrollView>("OffersPanel");
  _bundlesButton = Child<Button>("BundlesButton");
  _offersButton = Child<Button>("OffersButton");
  _bundlesButton->OnClick(this, &ShopSupplyController::ChangeToBundlesSection);
  _offersButton->OnClick(this, &ShopSupplyController::ChangeToOffersSection);
  // These two calls use the handles taken above, so they come last.
  LoadCurrencyButtons();
  SetBundles();
}

void ShopSupplyController::LoadPlayerCurrency() const {
  for (int index = 0; const char* code : kCurrencies) {
    ShowAmount(_currencyButtons->ChildAt(index++), {code, save::Balance(code)});
  }
}

void ShopSupplyController::LoadCurrencyButtons() const {
  for (int index = 0; const char* code : kCurrencies) {
    _currencyButtons->ChildAt<ShopSupplyCurrencyButton>(index++)->SetButton(code);
  }
}

void ShopSupplyController::SetBundles() const {
  BuildList("BundlesList", _bundlesPanel);
}

void ShopSupplyController::SetOffers() const {
  BuildList("OffersList", _offersPanel);
}

void ShopSupplyController::ChangeToOffersSection() const {
  SelectSection(true);
  // The list's template becomes a child of the content, so a second visit finds a count of 1 and
  // builds nothing twice.
  if (_offersPanel->Content()->ChildCount() == 0) SetOffers();
}

void ShopSupplyController::SelectSection(bool offers) const {
  _bundlesPanel->SetShown(!offers);
  _offersPanel->SetShown(offers);
  // The button of the open section is disabled, which leaves only the other one to press.
  _bundlesButton->SetInteractable(offers);
  _offersButton->SetInteractable(!offers);
}

void ShopSupplyController::ResetSupplyScrollbar() const {
  ChangeToBundlesSection();
  _bundlesPanel->SetNormalisedPosition(1);
  _offersPanel->SetNormalisedPosition(1);
}

}  // namespace brisquel

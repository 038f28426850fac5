/*
 * Adds the shop's component types to the registry it is given, one call for each type and without
 * conditions. The calls are grouped by the folder of their headers: capsules, merchants, screen,
 * skins, supply and summons. A type can only be named here if one of the headers above declares
 * it, so a component added to this list needs its include as well.
 */
#include "shop/ShopComponents.h"

#include "shop/capsules/CapsuleBuyPanel.h"
#include "shop/capsules/ItemsBar.h"
#include "shop/capsules/ShopItemCapsuleButton.h"
#include "shop/capsules/ShopItemsPanelController.h"
#include "shop/merchants/MerchantBuyPanel.h"
#include "shop/merchants/MerchantStall.h"
#include "shop/merchants/MerchantsBar.h"
#include "shop/merchants/ShopMerchantsPanelController.h"
#include "shop/merchants/ShopPowerPPButton.h"
#include "shop/screen/ShopController.h"
#include "shop/screen/ShopCurrencyPacks.h"
#include "shop/screen/ShopDailyGift.h"
#include "shop/screen/ShopSections.h"
#include "shop/skins/ShopClassicSkinButton.h"
#include "shop/skins/ShopSkinsPanelController.h"
#include "shop/summons/CrackleController.h"
#include "shop/summons/CrackleLuckyBoostItemButton.h"
#include "shop/summons/CrackleLuckyBoostPanelController.h"
#include "shop/summons/details/CrackleRatesPanel.h"
#include "shop/summons/reveal/CrackleMomentController.h"
#include "shop/summons/reveal/CrackleResultPanelController.h"
#include "shop/supply/ShopSupplyButtonDR.h"
#include "shop/supply/ShopSupplyButtonOffer.h"
#include "shop/supply/ShopSupplyController.h"
#include "shop/supply/ShopSupplyCurrencyButton.h"
#include "shop/supply/SupplyBundles.h"

namespace brisquel {

void RegisterShopComponents(ComponentRegistry& registry) {
  registry.Add<CapsuleBuyPanel>();
  registry.Add<ItemsBar>();
  registry.Add<ShopItemCapsuleButton>();
  registry.Add<ShopItemsPanelController>();
  registry.Add<MerchantBuyPanel>();
  registry.Add<MerchantStall>();
  registry.Add<MerchantsBar>();
  registry.Add<ShopMerchantsPanelController>();
  registry.Add<ShopPowerPPButton>();
  registry.Add<ShopController>();
  registry.Add<ShopCurrencyPacks>();
  registry.Add<ShopDailyGift>();
  // The section switch is also registered as a call under a text name. That text is separate from
  // the method pointer, so renaming the method does not change it, and whatever refers to the call
  // by name depends on this exact spelling.
  registry.Add<ShopSections>().Call("GoToSection", &ShopSections::GoToSection);
  registry.Add<ShopClassicSkinButton>();
  registry.Add<ShopSkinsPanelController>();
  registry.Add<ShopSupplyButtonDR>();
  registry.Add<ShopSupplyButtonOffer>();
  registry.Add<ShopSupplyController>();
  registry.Add<ShopSupplyCurrencyButton>();
  // For this type and the next three there is no include of the same name, unlike for the other
  // components in the list. SupplyBundles.h is in turn the one include without a component named
  // after it.
  registry.Add<ShopSupplyButtonDL>();
  registry.Add<ShopSupplyButtonML>();
  registry.Add<ShopSupplyButtonSU>();
  registry.Add<ShopSupplyButtonLM>();
  registry.Add<CrackleController>();
  registry.Add<CrackleLuckyBoostItemButton>();
  registry.Add<CrackleLuckyBoostPanelController>();
  registry.Add<CrackleRatesPanel>();
  registry.Add<CrackleMomentController>();
  registry.Add<CrackleResultPanelController>();
}

}  // namespace brisquel

/*
 * Shows one classic skin with its bonus and sends its purchase. The panel controller above it
 * supplies the data through SetSkinButton, and gets control back to show the details or a finished
 * purchase. The code and bonus are kept from then on, because the clicks and the reply need them
 * later.
 */
#include "shop/skins/ShopClassicSkinButton.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/link/NetworkManager.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "shop/Amounts.h"
#include "shop/skins/ShopSkinsPanelController.h"

namespace brisquel {
namespace {

constexpr char kBuyPath[] = "/api/shop/buyClassicSkin.php?pValue=";

}  // namespace

void ShopClassicSkinButton::Awake() {
  _skinNameText = Child<Text>("Title");
  _soldOutImage = Child<Animator>("SoldOut");
  _controller = GetNode()->FindAbove<ShopSkinsPanelController>();
  _buySkinButton = Child<Button>("Buy");
  _buySkinButton->OnClick(this, &ShopClassicSkinButton::SendPurchase);
  Child<Button>("Watch")->OnClick(this, &ShopClassicSkinButton::WatchSkin);
}

// Uses the handles found in Awake, so the button must have woken first.
void ShopClassicSkinButton::SetSkinButton(const std::string& skinCode, bool purchased, const rules::Reward& bonus) {
  _skinCode = skinCode;
  _bonus = bonus;
  _skinNameText->SetText(GeneralInfo::GetClassicSkinName(skinCode));
  Child<Image>("Model")->SetSprite(AssetBundlesManager::GetSprite(SkinBundle(skinCode), "C1"));
  ShowAmount(Child("Bonus"), bonus, "+ ");
  // A skin owned already gets the idle animation, and one bought just now gets the bump.
  if (purchased) ShowSoldOut("SoldOutIdleAnimation");
}

void ShopClassicSkinButton::WatchSkin() const {
  _controller->ShowSkinDetailsPanel(_skinCode);
}

void ShopClassicSkinButton::SendPurchase() {
  NetworkManager::ServerRequest(kBuyPath, {_skinCode}, Bind(this, &ShopClassicSkinButton::BuySkinCallback));
}

void ShopClassicSkinButton::BuySkinCallback() const {
  // GrantSkin changes and syncs the save before anything is shown, so the badges that ShowPurchase
  // refreshes already count the new skin.
  ShopSkinsPanelController::GrantSkin(_skinCode, _bonus);
  _controller->ShowPurchase(_skinCode, _bonus, Child("Bonus")->WorldPosition());
  ShowSoldOut("SoldOutBumpAnimation");
}

void ShopClassicSkinButton::ShowSoldOut(std::string_view animation) const {
  _buySkinButton->SetInteractable(false);
  _soldOutImage->Show();
  _soldOutImage->Play(animation);
}

}  // namespace brisquel

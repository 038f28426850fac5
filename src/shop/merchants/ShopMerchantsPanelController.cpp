/*
 * Runs the merchants' division: it draws the stalls from saved offers, replaces the offers by time
 * or at the player's wish, and carries out purchases. Each reply is written to the save first, and
 * the stalls are then drawn from there. _selectedOffer links the popup to its purchase button.
 * Refreshes with Embers are limited by a daily count, which the button's label and the refusal
 * both read.
 */
#include "shop/merchants/ShopMerchantsPanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "data/save/Wallet.h"
#include "engine/ui/Button.h"
#include "rules/Counters.h"
#include "rules/Shop.h"
#include "shop/Amounts.h"
#include "shop/PowerGrant.h"
#include "shop/merchants/MerchantsBar.h"

namespace brisquel {
namespace {

using Controller = ShopMerchantsPanelController;

constexpr char kBuyPath[] = "/api/shop/merchants/buyMerchantsPP.php?pValue=";
constexpr int kDailyEmbersRefreshes = 5;

int EmbersRefreshesLeft() {
  return save::DailyUsesLeft(rules::daily::kMerchantsRefreshEmbers, kDailyEmbersRefreshes);
}

}  // namespace

ShopMerchantsPanelController::ShopMerchantsPanelController()
    : ShopStockPanel({.name = "merchants",
                      .byTimePath = "/api/shop/merchants/refreshMerchantsByTime.php?pValue=",
                      .byPlayerPath = "/api/shop/merchants/refreshMerchantsByPlayer.php?pValue=",
                      .refreshDateKey = keys::kMerchantsRefreshDate,
                      .embersCost = rules::kMerchantsRefreshCost,
                      .adDaily = rules::daily::kMerchantsRefreshAd,
                      .adId = "shop_merchants_refresh"}) {}

void ShopMerchantsPanelController::Awake() {
  ShopStockPanel::Awake();
  _merchantPanels = Child("MerchantPanels");
  _buyPPPanel = _popupsPanel->Child<MerchantBuyPanel>("BuyPPPanel");
  _buyPPPanel->Child<Button>("PurchaseButton")->OnClick(this, &Controller::PurchasePowerPP);
  _buyPPPanel->Child<Button>("Close")->OnClick(this, &Controller::CloseMerchantsBuyPPPanel);
}

void ShopMerchantsPanelController::InitMerchants(std::function<void()> callback) {
  _initEndedCallback = std::move(callback);
  LoadRefreshButtons();
  LoadShopMerchants();
}

void ShopMerchantsPanelController::LoadShopMerchants() {
  // When a refresh is due, the outdated offers are not drawn and the callback is not run here. The
  // stalls are filled once RefreshByTimeCallback has the reply.
  if (IsRefreshDue()) return RefreshByTime();
  CountDownToStoredDate();
  LoadActiveMerchants();
  _initEndedCallback();
}

void ShopMerchantsPanelController::LoadActiveMerchants() {
  for (int merchant = 1; merchant <= rules::kMerchants; ++merchant)
    Stall(merchant)->InitPP(this, MerchantOffer::Load(merchant));
}

// Shows what is left of the day's count: after two refreshes with Embers it reads 3/5.
void ShopMerchantsPanelController::LoadRefreshButtons() const {
  _refreshWithEmbersButton->Child<Text>("Label")->SetText(
      fmt::format("{}/{}", EmbersRefreshesLeft(), kDailyEmbersRefreshes));
}

void ShopMerchantsPanelController::RefreshByTimeCallback(const Reply& reply) {
  // Has to come before ShowRefreshedMerchants, which loads the offers from the save and not from
  // the reply.
  StoreMerchants(reply.JsonAt(0));
  CountDownTo(GameManagerScript::GetNextDateChange());
  ShowRefreshedMerchants();
}

void ShopMerchantsPanelController::RefreshByPlayerCallback(const Reply& reply, bool paidWithEmbers) {
  // Only a refresh paid with Embers takes one from the day's count. The label is written last, so
  // that it shows the new number.
  if (paidWithEmbers) save::SetDailyUsesLeft(rules::daily::kMerchantsRefreshEmbers, EmbersRefreshesLeft() - 1);
  StoreMerchants(reply.JsonAt(0));
  ShowRefreshedMerchants();
  LoadRefreshButtons();
}

std::string_view ShopMerchantsPanelController::RefreshRefusal(bool withEmbers) const {
  // The daily limit holds for Embers alone; any other refresh by the player is not refused here.
  return withEmbers && EmbersRefreshesLeft() <= 0 ? "No refreshes with Embers left today" : "";
}

void ShopMerchantsPanelController::StoreMerchants(const Json& offers) {
  // The offers carry no merchant number that is read here, so their order decides: the first goes
  // to merchant 1, the second to merchant 2.
  for (int merchant = 1; const Json& offer : offers.Items()) MerchantOffer::Store(merchant++, offer);
}

void ShopMerchantsPanelController::ShowRefreshedMerchants() {
  // A purchase names only the merchant, so the old offer must not stay on show.
  _buyPPPanel->Hide();
  LoadActiveMerchants();
}

void ShopMerchantsPanelController::ShowMerchantsBuyPPPanel(const MerchantOffer& offer) {
  // Kept because the purchase button passes no offer of its own; PurchasePowerPP works with the
  // one opened last.
  _selectedOffer = offer;
  _buyPPPanel->Open(_selectedOffer);
}

void ShopMerchantsPanelController::CloseMerchantsBuyPPPanel() const {
  AlertPopupManager::DestroyActiveTextPopup();
  _buyPPPanel->Hide();
}

void ShopMerchantsPanelController::PurchasePowerPP() {
  // Stops before the request when the price can't be paid. Nothing is taken at this point: the
  // callback charges the cost once the server has replied.
  if (!CheckFunds(_selectedOffer.cost, "Not Enough", _buyPPPanel->GetNode())) return;
  // The callback is given the offer as an argument and leaves _selectedOffer alone, since that
  // follows whichever offer is opened next.
  NetworkManager::ServerRequest(kBuyPath, {_selectedOffer.merchant},
                                Bind(this, &Controller::PurchasePPCallback, _selectedOffer));
}

void ShopMerchantsPanelController::PurchasePPCallback(const MerchantOffer& offer) const {
  // The sold flag, bar, currency and power points all change before the one SyncFile, so they are
  // synced together. The display code follows, as LoadMerchantsBar reads the value that
  // AddPurchase has just saved.
  GameSaveManager::SaveFlag(keys::kMerchantSold(offer.merchant), true);
  MerchantsBar::AddPurchase(offer.barFillValue);
  GameManagerScript::UpdateCurrency(offer.cost.code, -offer.cost.amount);
  // The result is kept until after the sync, when it decides whether the menu's badges are
  // refreshed.
  const bool unlocksAvatar = GrantPowerPoints(offer.powerCode, offer.powerPP);
  GameSaveManager::SyncFile();

  Child<MerchantsBar>("MerchantsBar")->LoadMerchantsBar();
  // The stall plays its own way to the sold state here. Loading it again with InitPP would give
  // the same end from the saved flag, but without the animation.
  Stall(offer.merchant)->PlaySouldOutAnim();
  if (unlocksAvatar) QuickMenuController::RefreshBadges();
  Toast(fmt::format("PP x{} purchased", offer.powerPP));
  _buyPPPanel->Hide();
}

}  // namespace brisquel

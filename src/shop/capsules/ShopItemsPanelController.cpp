/*
 * Shows the saved capsule offers, or asks for new ones when a refresh is due, and carries a
 * purchase from the tap to the save. The save holds the offers, and the capsule nodes are rebuilt
 * from it in slot order. _selectedOffer ties the open popup to the purchase button. _allOffersSold
 * affects the next refresh date and blocks refreshes by the player, so it has to follow the sold
 * flags.
 */
#include "shop/capsules/ShopItemsPanelController.h"

#include <ranges>

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/ui/Button.h"
#include "rules/Counters.h"
#include "shop/Amounts.h"
#include "shop/capsules/ItemsBar.h"

namespace brisquel {
namespace {

using Controller = ShopItemsPanelController;

constexpr char kBuyPath[] = "/api/shop/items/buyItemCapsule.php?pValue=";
// The whole reply to a refresh by time when every capsule stays sold.
constexpr char kAllSoldReply[] = "OK";
// From the capsule, in world units.
constexpr Vec2 kBonusFlightOffset{0.5f, -0.7f};

}  // namespace

ShopItemsPanelController::ShopItemsPanelController()
    : ShopStockPanel({.name = "items",
                      .byTimePath = "/api/shop/items/refreshItemsByTime.php?pValue=",
                      .byPlayerPath = "/api/shop/items/refreshItemsByPlayer.php?pValue=",
                      .refreshDateKey = keys::kItemsRefreshDate,
                      .embersCost = rules::kCapsulesRefreshCost,
                      .adDaily = rules::daily::kCapsulesRefreshAd,
                      .adId = "shop_items_refresh"}) {}

void ShopItemsPanelController::Awake() {
  ShopStockPanel::Awake();
  _itemsCapsulesPanel = Child("ItemsCapsulesPanel");
  _itemsPanel = _popupsPanel->Child<CapsuleBuyPanel>("BuyItemPanel");
  _itemsPanel->Child<Button>("PurchaseButton")->OnClick(this, &Controller::BuyOffer);
  _itemsPanel->Child<Button>("Close")->OnClick(this, &Controller::ClosePanel);
}

void ShopItemsPanelController::InitItems(std::function<void()> callback) {
  _initEndedCallback = std::move(callback);
  CheckAllOfferSold();
  LoadOffers();
}

// Only raises the flag. RefreshByTimeCallback lowers it again when a reply brings new offers.
void ShopItemsPanelController::CheckAllOfferSold() {
  const auto isSold = [](int slot) { return GameSaveManager::LoadFlag(keys::kItemSold(slot)); };
  if (std::ranges::all_of(std::views::iota(0, kCapsuleSlots), isSold)) _allOffersSold = true;
}

void ShopItemsPanelController::LoadOffers() {
  // When a refresh is due, the saved offers are not drawn and the callback is not run here.
  // RefreshByTimeCallback builds the capsules once the reply is in.
  if (IsRefreshDue()) return RefreshByTime();
  SetItemsOffers();
  CountDownToStoredDate();
  _initEndedCallback();
}

// Reads _allOffersSold, so the flag must be up to date before this is called.
void ShopItemsPanelController::SetNextRefreshDate() {
  CountDownTo(FromUnixSeconds(rules::NextCapsulesRefresh(ToUnixSeconds(Clock::Now()), _allOffersSold)));
}

void ShopItemsPanelController::SetItemsOffers() {
  ClearCapsules();
  // Slots are added in rising order, which makes a capsule's child index equal to its slot.
  // BuyOfferCallback relies on that.
  for (int slot = 0; slot < kCapsuleSlots; ++slot) AddCapsule(CapsuleOffer::Load(slot));
}

// Every offer is stored before any is shown.
void ShopItemsPanelController::RefreshItemsOffers(const Json& shelves) {
  // The reply is a list of shelves, each a list of columns. With three to a shelf, slot 5 is found
  // at shelf 1, column 2. Only the position of the passed offer matters here, so one with nothing
  // but a slot will do.
  const auto isSold = [&shelves](const CapsuleOffer& slot) {
    return shelves.At(slot.Shelf()).At(slot.Column())["RewardCode"].Text() == rules::kSoldCapsule;
  };
  for (int slot = 0; slot < kCapsuleSlots; ++slot) {
    const CapsuleOffer sold{.slot = slot, .isSold = true};
    // A slot that stays sold is skipped, because Store would clear its sold flag and overwrite its
    // saved offer.
    if (!isSold(sold)) CapsuleOffer::Store(slot, shelves.At(sold.Shelf()).At(sold.Column()));
  }
  ClearCapsules();
  for (int slot = 0; slot < kCapsuleSlots; ++slot) {
    const CapsuleOffer sold{.slot = slot, .isSold = true};
    if (isSold(sold)) {
      AddCapsule(sold);
    } else {
      AddCapsule(CapsuleOffer::Load(slot))->PlayRefreshAnim(sold.Shelf());
    }
  }
}

void ShopItemsPanelController::ClearCapsules() const {
  _itemsCapsulesPanel->DestroyChildren();
  // A purchase names only the slot, so the old offer must not stay on show.
  _itemsPanel->Hide();
}

// A sold capsule gets no click handler and none of its offer is shown, so RefreshItemsOffers can
// pass one that holds only its slot and the sold mark.
Handle<ShopItemCapsuleButton> ShopItemsPanelController::AddCapsule(const CapsuleOffer& offer) {
  const auto capsule = ShopItemCapsuleButton::Create(_itemsCapsulesPanel, offer.slot);
  if (offer.isSold) {
    capsule->SetItemBought();
  } else {
    capsule->InitItem(offer);
    capsule->Get<Button>()->OnClick(this, &Controller::ShowBuyItemPanel, offer);
  }
  return capsule;
}

void ShopItemsPanelController::RefreshByTimeCallback(const Reply& reply) {
  // Set first, because it decides whether the reply is parsed as JSON at all and which date
  // SetNextRefreshDate picks.
  _allOffersSold = reply[0] == kAllSoldReply;
  const Json shelves = _allOffersSold ? Json() : reply.JsonAt(0);
  SetNextRefreshDate();
  // Nothing new came, so the capsules are rebuilt from the save as they were, without the refresh
  // animation.
  if (_allOffersSold) return SetItemsOffers();
  RefreshItemsOffers(shelves);
}

// The argument is ignored: with everything sold, the answer is the same however the refresh would
// be paid.
std::string_view ShopItemsPanelController::RefreshRefusal(bool) const {
  return _allOffersSold ? "All offers sold, please wait next refresh" : "";
}

void ShopItemsPanelController::ShowBuyItemPanel(const CapsuleOffer& offer) {
  _selectedOffer = offer;
  _itemsPanel->Open(offer);
}

void ShopItemsPanelController::ClosePanel() const {
  AlertPopupManager::DestroyActiveTextPopup();
  _itemsPanel->Hide();
}

void ShopItemsPanelController::BuyOffer() {
  if (!CheckFunds(_selectedOffer.cost, "Not Enough", _itemsPanel->GetNode())) return;
  // Column and currency together name the slot, since each shelf has its own currency. The
  // callback takes the offer as an argument and does not read _selectedOffer, which another tap
  // may have changed by the time the reply comes.
  NetworkManager::ServerRequest(kBuyPath, {_selectedOffer.Column(), _selectedOffer.cost.code},
                                Bind(this, &Controller::BuyOfferCallback, _selectedOffer));
}

void ShopItemsPanelController::BuyOfferCallback(const CapsuleOffer& offer) {
  // All changes to the save come before SyncFile, and before the display code below, which reads
  // the points and the sold flag back from it.
  GameSaveManager::AddToKey(keys::kItemsBar, offer.barFillValue);
  GameSaveManager::SaveFlag(keys::kItemSold(offer.slot), true);
  GameManagerScript::UpdateCurrency(offer.cost.code, -offer.cost.amount);
  Grant(offer.item);
  Grant(offer.bonus);
  GameSaveManager::SyncFile();

  // The child index is the slot, as SetItemsOffers and RefreshItemsOffers add one capsule for
  // every slot in order.
  const auto capsule = _itemsCapsulesPanel->ChildAt<ShopItemCapsuleButton>(offer.slot);
  const Vec2 start = capsule->GetNode()->WorldPosition();
  FlyToInventory(start, offer.item);
  FlyToInventory(start + kBonusFlightOffset, offer.bonus);
  Child<ItemsBar>("ItemsBar")->LoadItemsBar();
  // Counts this purchase too, as its sold flag is already saved. After the last capsule, refreshes
  // by the player are refused from here on.
  CheckAllOfferSold();
  capsule->SetItemBought();
  ClosePanel();
}

}  // namespace brisquel

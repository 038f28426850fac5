/*
 * Fills one inventory tile and keeps it in step with the wallet. LoadItem finds the child nodes,
 * stores the code and draws once; after that the drawer calls UpdateAmount when it reloads, and a
 * tap hands the code to the drawer's item panel.
 */
#include "home/inventory/InventoryItemButton.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/rewards/RewardArt.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Amounts.h"
#include "home/Tints.h"
#include "home/inventory/PlayerStatusBarInventoryController.h"

namespace brisquel {
namespace {

constexpr Color kNoneHeldTint = Grey(87);

}  // namespace

// Has to run before UpdateAmount, which uses the handles and the code set here.
void InventoryItemButton::LoadItem(std::string itemCode) {
  _itemImage = Child<Image>("Icon");
  _itemAmountText = Child<Text>("Amount");
  _newItemAlert = Child("Dot");
  _itemCode = std::move(itemCode);
  GetNode()->SetName("Item" + _itemCode);
  _itemImage->SetSprite(CurrencyIcon(_itemCode));
  Get<Button>()->OnClick(this, &InventoryItemButton::ShowItemInspectionPanel);
  UpdateAmount();
}

void InventoryItemButton::UpdateAmount() const {
  const Color tint = save::Balance(_itemCode) != 0 ? kWhite : kNoneHeldTint;
  Get<Image>()->SetColor(tint);
  _itemImage->SetColor(tint);
  _itemAmountText->SetText(BalanceText(_itemCode));
  _newItemAlert->SetShown(AlertsNotificationManager::CheckNotification(badge::kCurrency, _itemCode));
}

// The badge itself stays until the drawer is closed.
void InventoryItemButton::ShowItemInspectionPanel() const {
  _newItemAlert->Hide();
  // The drawer is looked up from the tile's own node, so the tile must sit somewhere below it.
  PlayerStatusBarInventoryController::Around(*this)->OpenItem(_itemCode);
}

}  // namespace brisquel

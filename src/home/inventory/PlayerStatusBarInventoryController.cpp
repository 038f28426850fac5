/*
 * Lays out the inventory drawer and refreshes what it shows. Awake finds the parts; Start lays the
 * lunchbox and item tiles, and then Reload fills in the balances, the lunchbox bar and the badge
 * dot. Later calls to Reload redraw the tiles that exist and add none. Item taps come in through
 * OpenItem, and closing the drawer clears its badges before it hides.
 */
#include "home/inventory/PlayerStatusBarInventoryController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/StatusBar.h"
#include "data/GeneralInfo.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Wallet.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Amounts.h"
#include "home/KeptPanel.h"
#include "home/inventory/InventoryItemButton.h"
#include "home/inventory/InventoryShowItemController.h"
#include "home/inventory/Loot.h"
#include "home/lunchbox/InventoryLunchboxButton.h"
#include "home/lunchbox/LunchboxBar.h"

namespace brisquel {
namespace {

// Slots run from right to left.
constexpr Vec2 kFirstSlotPosition{410, 322};
// Slot 1 is at x 410, slot 2 at 206 and slot 3 at 2, all at y 322.
constexpr Vec2 kSlotStep{-204, 0};

}  // namespace

void PlayerStatusBarInventoryController::Start() {
  LayLunchboxes();
  LayItems();
  Reload();
  _lunchboxesBarButton->OnClick(this, &PlayerStatusBarInventoryController::OpenBarRewards);
  _closeInventoryButton->OnClick(this, &PlayerStatusBarInventoryController::CloseInventory);
}

void PlayerStatusBarInventoryController::Awake() {
  _currencyTextPanel = Child("Balances");
  _lunchboxesPanel = Child("Lunchboxes");
  _lunchboxesBar = Child("LunchboxBar");
  _lunchboxesBarButton = Child<Button>("LunchboxBarButton");
  _itemsPanel = Child("Items");
  _itemsDrape = Child("ItemsDrape");
  _itemPanel = Child<InventoryShowItemController>("ItemPanel");
  _closeInventoryButton = Child<Button>("CloseInventoryButton");
}

void PlayerStatusBarInventoryController::Reload() const {
  // Each child of this panel must carry an InventoryItemButton, so put nothing else under it.
  for (const Handle<Node>& tile : _itemsPanel->Children()) tile->Get<InventoryItemButton>()->UpdateAmount();
  // Each is named after its currency.
  for (const Handle<Node>& balance : _currencyTextPanel->Children()) {
    balance->Child<Text>("Label")->SetText(BalanceText(balance->Name()));
  }
  LoadLunchboxesBar();
  _itemsDrape->Child("Dot")->SetShown(AlertsNotificationManager::CheckNotificationGroup(badge::kCurrency));
}

void PlayerStatusBarInventoryController::LoadLunchboxesBar() const {
  LunchboxBar::Draw(*_lunchboxesBar);
  // One reading of the bar drives the light, the label and the dot, so they cannot disagree.
  const bool full = LunchboxBar::IsLunchboxBarFilled();
  LunchboxBar::LightButton(*_lunchboxesBarButton, full);
  _lunchboxesBarButton->Child<Text>("Label")->SetText(full ? "CLAIM" : "CHECK");
  _lunchboxesBarButton->Child("Dot")->SetShown(full);
}

void PlayerStatusBarInventoryController::OpenItem(const std::string& itemCode) const {
  // The panel's own OpenItem writes through handles that its Awake finds, so it is shown before it
  // is filled.
  _itemPanel->Show();
  _itemPanel->OpenItem(itemCode);
}

void PlayerStatusBarInventoryController::LayLunchboxes() const {
  for (int slot = 1; slot <= save::LunchboxSlots(); ++slot) {
    // The lock goes for each slot that the player has, even an empty one; a slot without a lock
    // node is passed over.
    if (const auto lock = _lunchboxesPanel->FindChild(fmt::format("SlotLock{}", slot))) lock->Hide();
    const save::Lunchbox lunchbox = save::LunchboxIn(slot);
    if (lunchbox.IsEmpty()) continue;
    const Vec2 position = kFirstSlotPosition + kSlotStep * static_cast<float>(slot - 1);
    const auto tile =
        AssetBundlesManager::Instantiate(kInventoryBundle, "InventoryLunchbox", _lunchboxesPanel, position);
    tile->Get<InventoryLunchboxButton>()->SetLunchbox(slot, lunchbox.code);
  }
}

void PlayerStatusBarInventoryController::LayItems() const {
  for (const std::string& code : GeneralInfo::GetSortedItemsList()) {
    // Loot gets a tile only while some is held; other items get one even at zero, and the tile
    // draws itself grey.
    if (HoldsLoot(code) && save::Balance(code) <= 0) continue;
    AssetBundlesManager::Instantiate(kInventoryBundle, "ItemBox", _itemsPanel)
        ->Get<InventoryItemButton>()
        ->LoadItem(code);
  }
}

void PlayerStatusBarInventoryController::OpenBarRewards() {
  ShowKeptPanel(_lunchboxRewardsPanel, kInventoryBundle, "LunchboxRewardsPanel", GetNode());
}

void PlayerStatusBarInventoryController::CloseInventory() const {
  // The badges go first, since RefreshBadges and Reload redraw the dots from what is left.
  AlertsNotificationManager::RemoveNotificationGroup(badge::kCurrency);
  StatusBar::RefreshBadges();
  Reload();
  // Hidden as well, so that the drawer does not reopen on the last item.
  _itemPanel->Hide();
  Hide();
}

}  // namespace brisquel

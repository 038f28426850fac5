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
constexpr Vec2 kSlotStep{-204, 0};

}  // namespace

void PlayerStatusBarInventoryController::Start() {
  LayLunchboxes();
  LayItems();
  Reload();
  Child<Button>("LunchboxBarButton")->OnClick(this, &PlayerStatusBarInventoryController::OpenBarRewards);
  Child<Button>("CloseInventoryButton")->OnClick(this, &PlayerStatusBarInventoryController::CloseInventory);
}

void PlayerStatusBarInventoryController::Reload() const {
  for (const Handle<Node>& tile : Child("Items")->Children()) tile->Get<InventoryItemButton>()->UpdateAmount();
  // Each is named after its currency.
  for (const Handle<Node>& balance : Child("Balances")->Children()) {
    balance->Child<Text>("Label")->SetText(BalanceText(balance->Name()));
  }
  LoadLunchboxesBar();
  Child("ItemsDrape/Dot")->SetShown(AlertsNotificationManager::CheckNotificationGroup(badge::kCurrency));
}

void PlayerStatusBarInventoryController::LoadLunchboxesBar() const {
  LunchboxBar::Draw(*Child("LunchboxBar"));
  const bool full = LunchboxBar::IsFull();
  const auto button = Child("LunchboxBarButton");
  LunchboxBar::LightButton(*button, full);
  button->Child<Text>("Label")->SetText(full ? "CLAIM" : "CHECK");
  button->Child("Dot")->SetShown(full);
}

void PlayerStatusBarInventoryController::OpenItem(const std::string& itemCode) const {
  const auto panel = Child<InventoryShowItemController>("ItemPanel");
  panel->Show();
  panel->OpenItem(itemCode);
}

void PlayerStatusBarInventoryController::LayLunchboxes() const {
  const auto row = Child("Lunchboxes");
  for (int slot = 1; slot <= save::LunchboxSlots(); ++slot) {
    if (const auto lock = row->FindChild(fmt::format("SlotLock{}", slot))) lock->Hide();
    const save::Lunchbox lunchbox = save::LunchboxIn(slot);
    if (lunchbox.IsEmpty()) continue;
    const Vec2 position = kFirstSlotPosition + kSlotStep * static_cast<float>(slot - 1);
    const auto tile = AssetBundlesManager::Instantiate(kInventoryBundle, "InventoryLunchbox", row, position);
    tile->Get<InventoryLunchboxButton>()->SetLunchbox(slot, lunchbox.code);
  }
}

void PlayerStatusBarInventoryController::LayItems() const {
  const auto grid = Child("Items");
  for (const std::string& code : GeneralInfo::GetSortedItemsList()) {
    if (HoldsLoot(code) && save::Balance(code) <= 0) continue;
    AssetBundlesManager::Instantiate(kInventoryBundle, "ItemBox", grid)->Get<InventoryItemButton>()->LoadItem(code);
  }
}

void PlayerStatusBarInventoryController::OpenBarRewards() {
  ShowKeptPanel(_lunchboxRewardsPanel, kInventoryBundle, "LunchboxRewardsPanel", GetNode());
}

void PlayerStatusBarInventoryController::CloseInventory() const {
  AlertsNotificationManager::RemoveNotificationGroup(badge::kCurrency);
  StatusBar::RefreshBadges();
  Reload();
  Child("ItemPanel")->Hide();
  Hide();
}

}  // namespace brisquel

/*
 * Runs the bar at the top of the menus: it fills in balances, name and avatar, lights the
 * notification dots, and opens what lies behind its buttons. Awake finds the child nodes, draws
 * them and binds the clicks; later redraws come in through the Reload methods and
 * LoadNotification. The inventory, mailbox and daily task panels are built at their first opening,
 * kept in handles and afterwards shown again. The shop, options and status are scenes of their
 * own, loaded through GameManagerScript.
 */
#include "home/bar/PlayerStatusBarController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/alerts/ConfirmAlert.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Collection.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "home/Amounts.h"
#include "home/KeptPanel.h"
#include "home/daily/LoginBonusHost.h"
#include "home/inventory/PlayerStatusBarInventoryController.h"
#include "rules/Currencies.h"

namespace brisquel {
namespace {

using Badges = AlertsNotificationManager;

constexpr float kWalletVolume = 0.6f;

}  // namespace

void PlayerStatusBarController::Awake() {
  // Must come first: the calls below write through the handles it sets, and LoadNotification
  // returns early while _utilityCenter is unset, which would leave the dots undrawn.
  FindParts();
  CurrencySetup();
  ReloadProfileAvatar(save::kAvatars.InUse());
  LoadNotification();
  ReloadPlayerName();
  BindButtons();
  StartRoutine(WarmInventory());
}

// Decoding all of the drawer's pictures in the frame that opens it would stall.
Routine PlayerStatusBarController::WarmInventory() {
  co_await NextFrame();
  Screen::Warm(AssetBundlesManager::GetAsset<Template>(kInventoryBundle, kInventoryName));
  const std::vector<std::string> items = GeneralInfo::GetSortedItemsList();
  for (const std::string& code : items) {
    // One picture a frame spreads the work: 30 items take 30 more frames after the one that warms
    // the panel's template.
    co_await NextFrame();
    Screen::Warm(CurrencyIcon(code));
  }
}

void PlayerStatusBarController::FindParts() {
  _profileAvatarImage = Child<Image>("ProfileAvatar");
  _playerNameText = Child<Text>("PlayerName");
  _currency = {Child<Text>("EmbersBalance"), Child<Text>("GolivesBalance")};
  _openInventoryButton = Child<Button>("InventoryButton");
  _buyMoreGolivesButton = Child<Button>("BuyMoreGolivesButton");
  _buyMoreEmbersButton = Child<Button>("BuyMoreEmbersButton");
  _toggleUtilityCenterButton = Child<Button>("UtilityCenterButton");
  _utilityCenter = Child("UtilityCenter");
  _utilityOptionsButton = Child<Button>("UtilityOptionsButton");
  _utilityMailboxButton = Child<Button>("UtilityMailboxButton");
  _utilityDailytaskButton = Child<Button>("UtilityDailyTaskButton");
  _utilityLoginButton = Child<Button>("UtilityLoginButton");
  _utilityStatusButton = Child<Button>("UtilityStatusButton");
}

void PlayerStatusBarController::BindButtons() {
  using Bar = PlayerStatusBarController;
  _openInventoryButton->OnClick(this, &Bar::OpenInventory);
  // The extra arguments are passed on to the handler, so OfferShop serves both currencies, each
  // with its own name and shop section.
  _buyMoreGolivesButton->OnClick(this, &Bar::OfferShop, "Golives", kGolivesShopSection);
  _buyMoreEmbersButton->OnClick(this, &Bar::OfferShop, "Embers", kEmbersShopSection);
  _toggleUtilityCenterButton->OnClick(this, &Bar::ToggleUtilityCenter);
  Child<Button>("UtilityCover")->OnClick(this, &Bar::ToggleUtilityCenter);
  _utilityMailboxButton->OnClick(this, &Bar::OpenMailbox);
  _utilityDailytaskButton->OnClick(this, &Bar::OpenDailyTask);
  _utilityLoginButton->OnClick(this, &Bar::OpenLoginBonus);
  _utilityOptionsButton->OnClick(this, [] { GameManagerScript::LoadScene("OptionsMenu"); });
  _utilityStatusButton->OnClick(this, [] { GameManagerScript::LoadScene("StatusMenu"); });
}

void PlayerStatusBarController::Reload(bool forceItemReload) {
  if (!HasWoken()) return;
  CurrencySetup();
  // A forced reload drops the whole panel, and the next opening builds a new one; this relies on
  // the handle testing false once its node is destroyed. Without force the panel is redrawn in
  // place. If it has not been opened yet, there is nothing to redraw.
  if (_inventoryPanelInstance && forceItemReload) {
    _inventoryPanelInstance->Destroy();
  } else if (_inventoryPanelInstance) {
    _inventoryPanelInstance->Get<PlayerStatusBarInventoryController>()->Reload();
  }
  LoadNotification();
}

void PlayerStatusBarController::LoadNotification() {
  if (!HasWoken()) return;
  const auto isOn = Badges::CheckNotificationGroup;
  const bool mail = isOn(badge::kMailbox);
  const bool status = isOn(badge::kAvatars) || isOn(badge::kStatusLvSteps);
  const bool task = isOn(badge::kDailyTask);
  const bool guest = Badges::CheckGuestAccount();
  const bool lunchboxes = Badges::CheckLunchboxesNotification() || Badges::CheckNotification(badge::kLunchboxesBar);

  _openInventoryButton->Child("Dot")->SetShown(isOn(badge::kCurrency) || lunchboxes);
  // This button gathers the dots of the utilities behind it: with only mail waiting, its dot and
  // the mailbox's are lit, while those of status, daily task and options stay dark.
  _toggleUtilityCenterButton->Child("Dot")->SetShown(mail || status || task || guest);
  _utilityMailboxButton->Child("Dot")->SetShown(mail);
  _utilityStatusButton->Child("Dot")->SetShown(status);
  _utilityDailytaskButton->Child("Dot")->SetShown(task);
  _utilityOptionsButton->Child("Dot")->SetShown(guest);
}

void PlayerStatusBarController::ReloadPlayerName() {
  _playerNameText->SetText(GameSaveManager::LoadValueFromFile(keys::kPlayerName, "Name"));
}

void PlayerStatusBarController::ReloadProfileAvatar(const std::string& avatarCode) {
  ShowPictureOrNone(_profileAvatarImage, [&avatarCode] { return AvatarIcon(avatarCode); });
}

Handle<Node> PlayerStatusBarController::OpenInventoryButton() const {
  return _openInventoryButton->GetNode();
}

void PlayerStatusBarController::CurrencySetup() const {
  _currency[0]->SetText(BalanceText(rules::currency::kEmbers));
  _currency[1]->SetText(BalanceText(rules::currency::kGolives));
}

// This flips the fold-out rather than opening or closing it. Its button and its cover share the
// method, and the mailbox, daily task and login handlers use it to fold the list away after a tap;
// called while the list is hidden, it would open it.
void PlayerStatusBarController::ToggleUtilityCenter() {
  _utilityCenter->SetShown(!_utilityCenter->IsShown());
  LoadNotification();
}

void PlayerStatusBarController::OpenInventory() {
  ShowKeptPanel(_inventoryPanelInstance, kInventoryBundle, kInventoryName, GetNode(), kBelowStatusBar);
  _inventoryPanelInstance->SetName(kInventoryName);
  MusicManager::PlayEffect("MyWalletOpening", kWalletVolume);
}

void PlayerStatusBarController::OpenMailbox() {
  ShowKeptPanel(_mailboxInstance, "psb_ui_mailbox", "MailboxPanel", GetNode(), kBelowStatusBar);
  ToggleUtilityCenter();
}

void PlayerStatusBarController::OpenDailyTask() {
  ShowKeptPanel(_dailyTaskInstance, "psb_ui_dailytask", "DailyTaskPanel", GetNode(), kBelowStatusBar);
  ToggleUtilityCenter();
}

void PlayerStatusBarController::OpenLoginBonus() {
  // The host is looked up on the bar's own node, so the two components have to sit together.
  Get<LoginBonusHost>()->ShowLoginBonus();
  ToggleUtilityCenter();
}

void PlayerStatusBarController::OfferShop(std::string_view currencyName, int shopSection) const {
  // The section is captured by value, because the answer to the alert can come after this method
  // has returned. The preference is written only on confirmation, and before the shop scene is
  // loaded.
  const auto goToShop = [shopSection] {
    Preferences::SetInt(kShopSectionPreference, shopSection);
    GameManagerScript::LoadScene("ShopMenu");
  };
  ConfirmAlert::Ask({.message = fmt::format("Go to shop to buy more {}?", currencyName),
                     .onConfirm = goToShop,
                     .parent = GetNode(),
                     .name = "GoToShopAlertPSB"});
}

}  // namespace brisquel

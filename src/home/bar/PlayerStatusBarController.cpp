#include "home/bar/PlayerStatusBarController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/alerts/ConfirmAlert.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Collection.h"
#include "engine/render/Image.h"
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
  CurrencySetup();
  ReloadProfileAvatar(save::kAvatars.InUse());
  LoadNotification();
  ReloadPlayerName();
  BindButtons();
}

void PlayerStatusBarController::BindButtons() {
  using Bar = PlayerStatusBarController;
  Part<Button>("InventoryButton")->OnClick(this, &Bar::OpenInventory);
  Part<Button>("BuyMoreGolivesButton")->OnClick(this, &Bar::OfferShop, "Golives", kGolivesShopSection);
  Part<Button>("BuyMoreEmbersButton")->OnClick(this, &Bar::OfferShop, "Embers", kEmbersShopSection);
  Part<Button>("UtilityCenterButton")->OnClick(this, &Bar::ToggleUtilityCenter);
  Part<Button>("UtilityMailboxButton")->OnClick(this, &Bar::OpenMailbox);
  Part<Button>("UtilityDailyTaskButton")->OnClick(this, &Bar::OpenDailyTask);
  Part<Button>("UtilityLoginButton")->OnClick(this, &Bar::OpenLoginBonus);
  Part<Button>("UtilityOptionsButton")->OnClick(this, [] { GameManagerScript::LoadScene("OptionsMenu"); });
  Part<Button>("UtilityStatusButton")->OnClick(this, [] { GameManagerScript::LoadScene("StatusMenu"); });
}

void PlayerStatusBarController::Reload(bool forceItemReload) {
  CurrencySetup();
  if (_inventoryPanelInstance && forceItemReload) {
    _inventoryPanelInstance->Destroy();
  } else if (_inventoryPanelInstance) {
    _inventoryPanelInstance->Get<PlayerStatusBarInventoryController>()->Reload();
  }
  LoadNotification();
}

void PlayerStatusBarController::LoadNotification() {
  const auto isOn = Badges::CheckNotificationGroup;
  const bool mail = isOn(badge::kMailbox);
  const bool status = isOn(badge::kAvatars) || isOn(badge::kStatusLvSteps);
  const bool task = isOn(badge::kDailyTask);
  const bool guest = Badges::CheckGuestAccount();
  const bool lunchboxes = Badges::CheckLunchboxesNotification() || Badges::CheckNotification(badge::kLunchboxesBar);

  Part("InventoryButton/Dot")->SetShown(isOn(badge::kCurrency) || lunchboxes);
  Part("UtilityCenterButton/Dot")->SetShown(mail || status || task || guest);
  Part("UtilityMailboxButton/Dot")->SetShown(mail);
  Part("UtilityStatusButton/Dot")->SetShown(status);
  Part("UtilityDailyTaskButton/Dot")->SetShown(task);
  Part("UtilityOptionsButton/Dot")->SetShown(guest);
}

void PlayerStatusBarController::ReloadPlayerName() {
  Part<Text>("PlayerName")->SetText(GameSaveManager::LoadValueFromFile(keys::kPlayerName, "Name"));
}

void PlayerStatusBarController::ReloadProfileAvatar(const std::string& avatarCode) {
  Part<Image>("ProfileAvatar")->SetSprite(AvatarIcon(avatarCode));
}

void PlayerStatusBarController::CurrencySetup() const {
  Part<Text>("EmbersBalance")->SetText(BalanceText(rules::currency::kEmbers));
  Part<Text>("GolivesBalance")->SetText(BalanceText(rules::currency::kGolives));
}

void PlayerStatusBarController::ToggleUtilityCenter() {
  const auto utilityCenter = Part("UtilityCenter");
  utilityCenter->SetShown(!utilityCenter->IsShown());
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
  Get<LoginBonusHost>()->ShowLoginBonus();
  ToggleUtilityCenter();
}

void PlayerStatusBarController::OfferShop(std::string_view currencyName, int shopSection) const {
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

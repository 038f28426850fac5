/*
 * Runs the shop scene: it switches between the shop and supply divisions and loads the stock
 * behind a loading screen. Loading is a chain of callbacks: the merchants first, then the items,
 * then the screen is hidden and the avatar is checked. The global _gameState records which
 * division is open, and the back button reads it to decide where to go.
 */
#include "shop/screen/ShopController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/navigation/SceneChange.h"
#include "core/rewards/AvatarUnlockedPanelController.h"
#include "data/save/Collection.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "rules/Shop.h"
#include "shop/PowerGrant.h"
#include "shop/supply/ShopSupplyController.h"

namespace brisquel {
namespace {

constexpr char kAvatarPath[] = "/api/shop/getShopAvatar.php?pValue=";
// Beneath the link's popups, whose buttons must stay in reach while the stock loads.
constexpr int kLoadingScreenOrder = 850;

}  // namespace

void ShopController::Awake() {
  _bgImage = Scenes::Child<Image>("ShopBackdrop");
  _shopDivision = Scenes::Child("ShopDivision");
  _supplyDivision = Scenes::Child("SupplyDivision");
  _supply = _supplyDivision->Child<ShopSupplyController>("SupplyController");
  _merchantsPanelController = _shopDivision->Child<ShopMerchantsPanelController>("Merchants");
  _itemsPanelController = _shopDivision->Child<ShopItemsPanelController>("Items");
  _shopDivision->Child<Button>("ShowSupplyButton")->OnClick(this, &ShopController::ShowSupplyDivision);
  _supplyDivision->Child<Button>("ShowShopButton")->OnClick(this, &ShopController::ShowShopDivision);
  Scenes::Child<Button>("BackButton")->OnClick(this, &ShopController::BackToMenu);

  // Set before CheckQMSupplyState, which may change it to SupplyMenu. The other way round, the
  // supply division would be open under the shop's state and the back button would leave the
  // scene.
  GameManagerScript::Instance()._gameState = GameState::ShopMenu;
  MusicManager::PlayMusic("ShopST");
  CheckQMSupplyState();
  LoadMerchants();
}

void ShopController::ShowSupplyDivision() const {
  ShowDivision(true);
  _supply->LoadPlayerCurrency();
  _supply->ResetSupplyScrollbar();
}

void ShopController::ShowShopDivision() const {
  ShowDivision(false);
}

void ShopController::ShowDivision(bool supply) const {
  GameManagerScript::Instance()._gameState = supply ? GameState::SupplyMenu : GameState::ShopMenu;
  AlertPopupManager::DestroyActiveTextPopup();
  _supplyDivision->SetShown(supply);
  _shopDivision->SetShown(!supply);
  _bgImage->SetSprite(AssetBundlesManager::GetSprite("scenery_shop", supply ? "SupplyBG" : "ShopBG"));
}

// A value of 1 opens the supply division once. It is put back to 0 at once, so the next visit
// starts in the shop again.
void ShopController::CheckQMSupplyState() const {
  if (Preferences::GetInt(QuickMenuController::kSupplyPreference) != 1) return;
  ShowSupplyDivision();
  Preferences::SetInt(QuickMenuController::kSupplyPreference, 0);
}

// Leaves the scene only from the shop division. From the supply division it plays the sound itself
// and goes back one step, to the shop.
void ShopController::BackToMenu() const {
  if (GameManagerScript::Instance()._gameState == GameState::ShopMenu) return SceneChange::Back(kMainMenuScene);
  MusicManager::PlayBundleEffect("kit", "Back");
  ShowShopDivision();
}

void ShopController::LoadMerchants() {
  _loadingScreen = AssetBundlesManager::Instantiate("generic_ui_loading", "LoadingScreen", MainCanvas());
  _loadingScreen->SetName("LoadingLevelScreen");
  _loadingScreen->SetOrder(kLoadingScreenOrder);
  // Both failure handlers are added before the first request, because a failed refresh ends the
  // chain and LoadItemsCallback would never hide the screen.
  _merchantsPanelController->RefreshFailed().Add(this, &ShopController::HideLoadingScreen);
  _itemsPanelController->RefreshFailed().Add(this, &ShopController::HideLoadingScreen);
  _merchantsPanelController->InitMerchants(MethodCall(this, &ShopController::LoadMerchantsCallback));
}

void ShopController::LoadMerchantsCallback() {
  _itemsPanelController->InitItems(MethodCall(this, &ShopController::LoadItemsCallback));
}

void ShopController::LoadItemsCallback() {
  HideLoadingScreen();
  CheckShopAvatarUnlocked();
}

// Runs at the end of each pass through the loading chain, so the ownership test is what keeps
// later refreshes from requesting the avatar again.
void ShopController::CheckShopAvatarUnlocked() {
  if (save::kAvatars.Owns(rules::kShopAvatar)) return;
  NetworkManager::ServerRequest(kAvatarPath, {}, Bind(this, &ShopController::GetShopAvatarCallback));
}

void ShopController::GetShopAvatarCallback() const {
  GrantAvatar(rules::kShopAvatar);
  StatusBar::RefreshBadges();
  QuickMenuController::RefreshBadges();
  AvatarUnlockedPanelController::Open({rules::kShopAvatar});
}

}  // namespace brisquel

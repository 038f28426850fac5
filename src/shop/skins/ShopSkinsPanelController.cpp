/*
 * Lists the skin offers, grants and announces purchases, and shows a skin's faces in the details
 * panel. Start finds the shared nodes and fills the cards. A card that gets its reply calls
 * GrantSkin for the save first and ShowPurchase for the screen after it.
 */
#include "shop/skins/ShopSkinsPanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/navigation/QuickMenuController.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Collection.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "shop/Amounts.h"
#include "shop/skins/ShopClassicSkinButton.h"

namespace brisquel {
namespace {

constexpr float kStampSeconds = 0.35f;

}  // namespace

void ShopSkinsPanelController::Start() {
  _buySkinButtons = Child("SkinOffers");
  _watchSkinPanel = Scenes::Child("WatchSkinPanel");
  _toastLayer = Scenes::Child(kToastLayer);
  _watchSkinPanelSkinNameText = _watchSkinPanel->Child<Text>("SkinName/Label");
  _skinPanel = _watchSkinPanel->Child("SkinPanel");
  _watchSkinPanel->Child<Button>("Close")->OnClick(this, &ShopSkinsPanelController::CloseShowSkinDetailsPanel);
  LoadSkins();
}

// Offers beyond the last button are not listed.
void ShopSkinsPanelController::LoadSkins() const {
  const auto offers = GeneralInfo::Table("shopskins").Members();
  for (const auto& button : _buySkinButtons->Children()) {
    const size_t index = button->SiblingIndex();
    // Offers are matched by the button's place among its siblings: with three offers, the button
    // at index 3 is hidden and skipped.
    button->SetShown(index < offers.size());
    if (!button->IsShown()) continue;
    const auto& [code, offer] = offers[index];
    button->Get<ShopClassicSkinButton>()->SetSkinButton(
        code, save::kClassicSkins.Owns(code), {offer["giftCurrencyCode"].Text(), offer["giftCurrencyValue"].Int()});
  }
}

// Static and free of the panel's nodes, so it touches only data. The sync comes last, so that it
// covers both the skin and the bonus.
void ShopSkinsPanelController::GrantSkin(const std::string& skinCode, const rules::Reward& bonus) {
  GameManagerScript::AddClassicSkin(skinCode);
  Grant(bonus);
  AlertsNotificationManager::AddNotification(badge::kShowcaseSkins, skinCode);
  GameSaveManager::SyncFile();
}

void ShopSkinsPanelController::ShowPurchase(const std::string& skinCode, const rules::Reward& bonus, Vec2 flightStart) {
  FlyToInventory(flightStart, bonus);
  QuickMenuController::RefreshBadges();

  CloseShowSkinDetailsPanel();
  // Only the sound waits; the toast below appears at once.
  After(kStampSeconds, [] { MusicManager::PlayEffect("ClearedEffect"); });
  AlertPopupManager::ShowActiveTextAlert(GeneralInfo::GetClassicSkinName(skinCode) + " purchased!", _toastLayer);
}

void ShopSkinsPanelController::ShowSkinDetailsPanel(const std::string& skinCode) const {
  _watchSkinPanel->Show();
  _watchSkinPanelSkinNameText->SetText(ToUpper(GeneralInfo::GetClassicSkinName(skinCode)));
  SetSkin(skinCode);
}

void ShopSkinsPanelController::SetSkin(const std::string& skinCode) const {
  const bool isAnimated = GeneralInfo::GetAnimatedClassicSkinInfo(skinCode);
  // The number of places in the panel decides how many faces are loaded: the first shows "C1", the
  // second "C2", and so on. The skin's bundle needs a sprite for each.
  for (int number = 1; const auto& place : _skinPanel->Children()) {
    const auto pop = place->Child("Pop");
    const std::string face = fmt::format("C{}", number++);
    // The places are reused from skin to skin, so a clip left from an animated one has to stop
    // before a still sprite is set.
    pop->Get<Animator>()->Stop();
    pop->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(SkinBundle(skinCode), face));
    // Each clip has the same name as its sprite and comes from the same bundle.
    if (isAnimated)
      pop->Get<Animator>()->Play(AssetBundlesManager::GetAsset<AnimationClip>(SkinBundle(skinCode), face));
  }
}

}  // namespace brisquel

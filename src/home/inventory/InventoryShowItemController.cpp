#include "home/inventory/InventoryShowItemController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/MysteryLootOpening.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Amounts.h"
#include "home/Tints.h"
#include "home/inventory/Loot.h"
#include "home/inventory/PlayerStatusBarInventoryController.h"
#include "home/lunchbox/LunchboxBar.h"
#include "home/lunchbox/LunchboxOpeningController.h"
#include "rules/Currencies.h"
#include "rules/HomeRewards.h"

namespace brisquel {
namespace {

constexpr char kUsePath[] = "/api/inventory/useItem.php?pValue=";
constexpr Color kNoneHeldTint = Grey(150);

}  // namespace

void InventoryShowItemController::Awake() {
  Child<Button>("Info")->OnClick(this, &InventoryShowItemController::ShowDetailsPanel);
  Child<Button>("Use")->OnClick(this, &InventoryShowItemController::ShowConfirmUseAlert);
  Child<Button>("Close")->OnClick(this, &InventoryShowItemController::ClosePanel);
}

void InventoryShowItemController::OpenItem(std::string itemCode) {
  _itemCode = std::move(itemCode);
  _itemName = GeneralInfo::GetCurrencyName(_itemCode);
  LoadItem();
  LoadDetails();
}

void InventoryShowItemController::LoadItem() const {
  const std::string frame = fmt::format("RarityPanel{}", GeneralInfo::GetCurrencyRarity(_itemCode));
  Child<Image>("Rarity")->SetSprite(AssetBundlesManager::GetSprite(kInventoryBundle, frame));
  Child<Text>("Name/Label")->SetText(_itemName);
  Child<Text>("Amount")->SetText(BalanceText(_itemCode));
  Child("Use")->SetShown(GeneralInfo::GetUsableInInventoryInfo(_itemCode));

  const bool held = save::Balance(_itemCode) != 0;
  const auto icon = Child<Image>("ItemIcon");
  icon->SetSprite(CurrencyIcon(_itemCode));
  icon->SetColor(held ? kWhite : kNoneHeldTint);
  icon->Get<Animator>()->SetEnabled(held);
  Child("Effect")->SetShown(held);
}

void InventoryShowItemController::LoadDetails() const {
  const std::string effects = HoldsLoot(_itemCode) ? "" : GeneralInfo::GetItemEffects(_itemCode);
  Child<Image>("DetailsIcon")->SetSprite(CurrencyIcon(_itemCode));
  Child<Text>("Description")->SetText(GeneralInfo::GetItemDescription(_itemCode));
  Child<Text>("Effects")->SetText(Join(Split(effects, ";"), "\n"));
  Child("EffectsBox")->SetShown(!effects.empty());
}

void InventoryShowItemController::ShowView(PanelState state) {
  _panelState = state;
  Child("ItemView")->SetShown(state == PanelState::ITEM);
  Child("DetailsView")->SetShown(state == PanelState::DETAILS);
}

void InventoryShowItemController::ShowDetailsPanel() {
  AlertPopupManager::DestroyActiveTextPopup();
  ShowView(PanelState::DETAILS);
}

void InventoryShowItemController::ClosePanel() {
  if (_panelState == PanelState::DETAILS) return ShowView(PanelState::ITEM);
  AlertPopupManager::DestroyActiveTextPopup();
  Hide();
}

void InventoryShowItemController::ShowConfirmUseAlert() {
  if (save::Balance(_itemCode) <= 0)
    return AlertPopupManager::ShowActiveTextAlert("Not enough " + _itemName, GetNode());
  _confirmUseAlert = ConfirmAlert::Ask({.message = fmt::format("Do you want to use {} ?", _itemName),
                                        .onConfirm = Bind(this, &InventoryShowItemController::UseItem),
                                        .parent = GetNode(),
                                        .staysOpen = true});
}

void InventoryShowItemController::UseItem() {
  NetworkManager::ServerRequest(kUsePath, {_itemCode}, Bind(this, &InventoryShowItemController::UseItemCallback));
}

void InventoryShowItemController::UseItemCallback(const Reply& reply) const {
  ApplyEffect(reply);
  GameManagerScript::UpdateCurrency(_itemCode, -1);
  GameSaveManager::SyncFile();
  Child<Text>("Amount")->SetText(std::to_string(save::Balance(_itemCode)));
  _confirmUseAlert->Close();
}

// The effect of any other item is the server's, and comes with the next import.
void InventoryShowItemController::ApplyEffect(const Reply& reply) const {
  if (const int essences = rules::EssencesIn(_itemCode)) {
    GameManagerScript::UpdateCurrency(rules::currency::kEssences, essences);
    Child<Animator>("ItemIcon")->Play("InventoryItemUseItemAnim");
    AssetBundlesManager::Instantiate(kInventoryBundle, "EssenceBurst", Child("Rarity"));
    return;
  }
  if (!HoldsLoot(_itemCode)) return;

  const std::vector<rules::Reward> rewards = ParseRewardsJson(reply[1]);
  GrantLoot(rewards);
  if (GeneralInfo::GetCurrencyType(_itemCode) == GeneralInfo::CurrencyType::MYSTERY_LOOT) {
    MysteryLootOpening::Open(rewards, _itemCode);
    return;
  }
  LunchboxBar::Raise(_itemCode);
  LunchboxOpeningController::Open({}, _itemCode, rewards);
}

}  // namespace brisquel

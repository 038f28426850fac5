/*
 * Shows one inventory item in a panel with two faces, the item and its details, and runs its use.
 * OpenItem stores the code and name and fills both faces from the game data and the wallet. A use
 * goes from a balance check to a question and then to the server, and UseItemCallback applies the
 * reply: KeepEffect changes the balances, and ShowEffect plays the matching animation after the
 * sync. Those two methods sort items in the same way, so their branches must stay in step.
 */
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
  FindParts();
  _infoButton->OnClick(this, &InventoryShowItemController::ShowDetailsPanel);
  _useButton->OnClick(this, &InventoryShowItemController::ShowConfirmUseAlert);
  _closePanelButton->OnClick(this, &InventoryShowItemController::ClosePanel);
}

void InventoryShowItemController::FindParts() {
  _rarityPanel = Child<Image>("Rarity");
  _itemNameText = Child<Text>("Name/Label");
  _itemAmountText = Child<Text>("Amount");
  _itemImage = Child<Image>("ItemIcon");
  _itemPanel = Child("ItemView");
  _detailsPanel = Child("DetailsView");
  _itemDescriptionText = Child<Text>("Description");
  _itemEffectsText = Child<Text>("Effects");
  _infoButton = Child<Button>("Info");
  _useButton = Child<Button>("Use");
  _closePanelButton = Child<Button>("Close");
}

void InventoryShowItemController::OpenItem(std::string itemCode) {
  _itemCode = std::move(itemCode);
  // The name is looked up before LoadItem, which prints it; the use messages read it later too.
  _itemName = GeneralInfo::GetCurrencyName(_itemCode);
  LoadItem();
  LoadDetails();
}

void InventoryShowItemController::LoadItem() const {
  const std::string frame = fmt::format("RarityPanel{}", GeneralInfo::GetCurrencyRarity(_itemCode));
  _rarityPanel->SetSprite(AssetBundlesManager::GetSprite(kInventoryBundle, frame));
  _itemNameText->SetText(_itemName);
  _itemAmountText->SetText(BalanceText(_itemCode));
  // An item that cannot be used from the inventory shows no Use button, so its use is not offered.
  _useButton->SetShown(GeneralInfo::GetUsableInInventoryInfo(_itemCode));

  const bool held = save::Balance(_itemCode) != 0;
  _itemImage->SetSprite(CurrencyIcon(_itemCode));
  _itemImage->SetColor(held ? kWhite : kNoneHeldTint);
  _itemImage->Get<Animator>()->SetEnabled(held);
  Child("Effect")->SetShown(held);
}

void InventoryShowItemController::LoadDetails() const {
  // Items that hold loot list no effects, which also hides the box below.
  const std::string effects = HoldsLoot(_itemCode) ? "" : GeneralInfo::GetItemEffects(_itemCode);
  Child<Image>("DetailsIcon")->SetSprite(CurrencyIcon(_itemCode));
  _itemDescriptionText->SetText(GeneralInfo::GetItemDescription(_itemCode));
  // Effects come as one string with semicolons: "a;b" is drawn with a on one line and b on the
  // next.
  _itemEffectsText->SetText(Join(Split(effects, ";"), "\n"));
  Child("EffectsBox")->SetShown(!effects.empty());
}

void InventoryShowItemController::ShowView(PanelState state) {
  _panelState = state;
  _itemPanel->SetShown(state == PanelState::ITEM);
  _detailsPanel->SetShown(state == PanelState::DETAILS);
}

void InventoryShowItemController::ShowDetailsPanel() {
  AlertPopupManager::DestroyActiveTextPopup();
  ShowView(PanelState::DETAILS);
}

void InventoryShowItemController::ClosePanel() {
  // Close steps back one face at a time: from the details it returns to the item, and from there
  // it hides the panel.
  if (_panelState == PanelState::DETAILS) return ShowItemPanel();
  AlertPopupManager::DestroyActiveTextPopup();
  Hide();
}

void InventoryShowItemController::ShowConfirmUseAlert() {
  // Checked on the device first, so with a balance of 0 no question is asked and no request is
  // sent.
  if (save::Balance(_itemCode) <= 0)
    return AlertPopupManager::ShowActiveTextAlert("Not enough " + _itemName, GetNode());
  // The alert stays open after the player agrees, so its handle is kept for UseItemCallback to
  // close.
  _confirmUseAlert = ConfirmAlert::Ask({.message = fmt::format("Do you want to use {} ?", _itemName),
                                        .onConfirm = Bind(this, &InventoryShowItemController::UseItem),
                                        .spends = true,
                                        .parent = GetNode(),
                                        .staysOpen = true});
}

void InventoryShowItemController::UseItem() {
  // Nothing is spent here; the balance falls in the callback, once a reply has come.
  NetworkManager::ServerRequest(kUsePath, {_itemCode}, Bind(this, &InventoryShowItemController::UseItemCallback));
}

// Everything is kept before anything is drawn, so that a reply whose screen has gone keeps the whole use.
void InventoryShowItemController::UseItemCallback(const Reply& reply) const {
  // Parsing comes first because it throws on a bad list, and at this point neither the loot nor
  // the item count has changed. For other items the reply's rewards are not read.
  const std::vector<rules::Reward> loot =
      HoldsLoot(_itemCode) ? ParseRewardsJson(reply[1]) : std::vector<rules::Reward>{};
  KeepEffect(loot);
  GameManagerScript::UpdateCurrency(_itemCode, -1);
  GameSaveManager::SyncFile();

  ShowEffect(loot);
  _itemAmountText->SetText(std::to_string(save::Balance(_itemCode)));
  CloseConfirmUseAlert();
}

// The effect of any other item is the server's, and comes with the next import.
void InventoryShowItemController::KeepEffect(const std::vector<rules::Reward>& loot) const {
  // A count of 0 means that the item holds no essences, and the checks go on to loot.
  if (const int essences = rules::EssencesIn(_itemCode)) {
    return GameManagerScript::UpdateCurrency(rules::currency::kEssences, essences);
  }
  if (!HoldsLoot(_itemCode)) return;
  GrantLoot(loot);
  // Loot that is not a mystery loot is a lunchbox here, and only a lunchbox raises the bar.
  if (!IsMysteryLoot()) LunchboxBar::Raise(_itemCode);
}

void InventoryShowItemController::ShowEffect(const std::vector<rules::Reward>& loot) const {
  if (rules::EssencesIn(_itemCode)) {
    _itemImage->Get<Animator>()->Play("InventoryItemUseItemAnim");
    AssetBundlesManager::Instantiate(kInventoryBundle, "EssenceBurst", _rarityPanel->GetNode());
    return;
  }
  if (!HoldsLoot(_itemCode)) return;
  if (IsMysteryLoot()) {
    MysteryLootOpening::Open(loot, _itemCode);
    return;
  }
  // InventoryLunchboxButton passes itself as the first argument; a lunchbox used as an item has no
  // slot tile, so it is left empty.
  LunchboxOpeningController::Open({}, _itemCode, loot);
}

bool InventoryShowItemController::IsMysteryLoot() const {
  return GeneralInfo::GetCurrencyType(_itemCode) == GeneralInfo::CurrencyType::MYSTERY_LOOT;
}

}  // namespace brisquel

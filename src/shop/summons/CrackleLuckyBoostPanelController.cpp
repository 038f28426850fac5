/*
 * Lets the player add at most one boost item to a paid summon and passes the choice to the
 * controller. The selected code is the shared state: a tap sets it, a reset puts back kNoBoost,
 * and the luck blocks and the start check read it. InitPanel fills the buttons and must run first;
 * SetCrackleType then sets the banner and the price before the panel is shown.
 */
#include "shop/summons/CrackleLuckyBoostPanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "data/GeneralInfo.h"
#include "engine/ui/Button.h"
#include "rules/Currencies.h"

namespace brisquel {

constexpr char kTick[] = "SelectedTick";
constexpr int kBlocksWithoutBoost = 1;

void CrackleLuckyBoostPanelController::InitPanel(const Handle<CrackleController>& crackleController) {
  _crackleController = crackleController;
  LoadLuckyBoostItems();
  Child<Button>("CrackleButton")->OnClick(this, &CrackleLuckyBoostPanelController::StartCrackle);
  Child<Button>("CloseBoostButton")->OnClick(this, &CrackleLuckyBoostPanelController::CloseLuckyBoostPanel);
}

void CrackleLuckyBoostPanelController::SetCrackleType(std::string selectedBannerCode,
                                                      CrackleController::CrackleType type) {
  _selectedBannerCode = std::move(selectedBannerCode);
  Child("SinglePrice")->SetShown(type == CrackleController::CrackleType::SINGLE);
  Child("MultiPrice")->SetShown(type == CrackleController::CrackleType::MULTI);
}

void CrackleLuckyBoostPanelController::LoadLuckyBoostItems() {
  // The table's first row is the summon without a boost.
  const Json rates = GeneralInfo::Table("crackletotalrates");
  // Buttons count from 0 and boost rows from 1, so button 0 takes row 1 and button 2 takes row 3.
  // The table needs at least kItems + 1 rows.
  for (int index = 0; index < kItems; ++index) {
    _itemButtons[index] = Child("Items")->ChildAt<CrackleLuckyBoostItemButton>(index);
    _itemButtons[index]->SetItem(rates.At(index + 1)["CrackleType"].Text());
    _itemButtons[index]->Get<Button>()->OnClick(this, &CrackleLuckyBoostPanelController::SelectItem, index);
  }
  ResetBoost();
}

void CrackleLuckyBoostPanelController::SelectItem(int itemIndex) {
  const auto& item = _itemButtons[itemIndex];
  // A tap on the item already chosen takes the choice back.
  if (item->ItemCode() == _selectedItemCode) return ResetBoost();

  _selectedItemCode = item->ItemCode();
  Child(kTick)->SetPosition(item->GetNode()->Position());
  Child(kTick)->Show();
  // One block stands for the plain summon, so item 0 shows 2 blocks and item 2 shows 4.
  SetLuckyBoostBlocks(kBlocksWithoutBoost + itemIndex + 1);
}

void CrackleLuckyBoostPanelController::SetLuckyBoostBlocks(int activeBlocks) const {
  // Callers must set the selected code first, as it decides the double mark. The banner state is
  // loaded only when that code is kHolk.
  const bool isDoubled =
      _selectedItemCode == rules::currency::kHolk && LoadBannerState(_selectedBannerCode).holkDoubleRate;
  for (const auto& block : Child("BoostLuckPanel")->Children()) {
    block->Child("Double")->SetShown(isDoubled);
    block->SetShown(block->SiblingIndex() < activeBlocks);
  }
}

void CrackleLuckyBoostPanelController::ResetBoost() {
  _selectedItemCode = rules::kNoBoost;
  Child(kTick)->Hide();
  SetLuckyBoostBlocks(kBlocksWithoutBoost);
}

void CrackleLuckyBoostPanelController::StartCrackle() const {
  // The stock is checked here and not in SelectItem, so an item with none left can be selected but
  // not used.
  if (_selectedItemCode == rules::kNoBoost || GameManagerScript::GetCurrency(_selectedItemCode) > 0) {
    return _crackleController->StartCrackle(_selectedItemCode);
  }
  AlertPopupManager::ShowActiveTextAlert("Not enough " + GeneralInfo::GetCurrencyName(_selectedItemCode), GetNode());
}

void CrackleLuckyBoostPanelController::CloseLuckyBoostPanel() {
  ResetBoost();
  Hide();
}

}  // namespace brisquel

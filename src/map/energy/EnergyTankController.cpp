/*
 * Offers the ways to refill the energy meter and carries out the chosen one. Tank and Embers go
 * from their choice to a confirm alert, an item is first ticked on its own page, and an ad needs
 * no alert. Each way then passes through SyncThen, which takes the server's energy before anything
 * is spent. RestoreEnergy sends the request, and the callback for that way books the cost locally
 * and ends in Refill, which stores the points, updates the meter and closes the panel once it is
 * full.
 */
#include "map/energy/EnergyTankController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/NotEnough.h"
#include "data/save/Energy.h"
#include "data/save/SaveKeys.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "rules/AdventureMap.h"
#include "rules/Counters.h"

namespace brisquel {
namespace {

using rules::currency::kEmbers;
using rules::currency::kEnergyRefill;
using Self = EnergyTankController;

constexpr char kRestorePath[] = "/api/energy/rechargeEnergyByPlayer.php?pValue=";

int EmbersUsesLeft() {
  // With no saved count, the whole daily allowance is still there.
  return GameSaveManager::LoadValueFromFile(keys::kEnergyEmbersRefreshes, rules::kDailyEmbersRefreshes);
}

// A way that has run out is dimmed, with its count in the "not enough" look; its tap says why it cannot be used.
void ShowSpent(const Handle<Node>& choice, const Handle<Node>& counter, bool spent) {
  choice->Get<Image>()->SetColor(spent ? kNotEnoughCardTint : kWhite);
  ShowNotEnough(counter, spent);
}

}  // namespace

void EnergyTankController::Awake() {
  _tankEnergyText = Child<Text>("TankEnergy");
  _embersDailyUsesText = Child<Text>("EmbersDailyUses");
  _restoreSelectionPanel = Child("RestoreSelectionPanel");
  _itemsRestorePanel = Child("ItemsRestorePanel");
  _checkboxImage = Child("Checkbox");
  _restoreWithItemButton = Child<Button>("RestoreWithItemButton");
  _restoreWithADButton = Child<Button>("RestoreWithADButton");

  Child<Button>("TankChoice")->OnClick(this, &Self::ShowConfirmRestorePanel, RestoreType::Tank);
  Child<Button>("ItemChoice")->OnClick(this, &Self::ShowConfirmRestorePanel, RestoreType::Item);
  Child<Button>("EmbersChoice")->OnClick(this, &Self::ShowConfirmRestorePanel, RestoreType::Embers);
  Child<Button>("ItemRestoreButton")->OnClick(this, &Self::SetRestoreItemChecked);
  _restoreWithItemButton->OnClick(this, &Self::RestoreWithItemButton);
  // The ad button goes straight to SyncThen, and the method it passes on runs only if the server
  // does not report full energy.
  _restoreWithADButton->OnClick(this, &Self::SyncThen, &Self::RestoreWithAD);
  Child<Button>("BackToTankButton")->OnClick(this, &Self::BackToTankPanel);
  Child<Button>("CloseEnergyPanelButton")->OnClick(this, &Self::ClosePanel);
}

// Reads everything afresh from the save and does not use _energyController, so it can run when the
// panel is enabled, before the meter has been handed over.
void EnergyTankController::ShowCounts() const {
  const rules::Energy energy = save::LoadEnergy();
  _tankEnergyText->SetText(fmt::format("{}/{}", energy.tank, energy.tankCap));
  _embersDailyUsesText->SetText(fmt::format("{}/{}", EmbersUsesLeft(), rules::kDailyEmbersRefreshes));
  const int items = save::Balance(kEnergyRefill);
  Child<Text>("ItemsOwned")->SetText(std::to_string(items));
  ShowSpent(Child("TankChoice"), _tankEnergyText->GetNode(), energy.tank <= 0);
  ShowSpent(Child("ItemChoice"), Child("ItemsOwned"), items <= 0);
  // Embers are dimmed for either reason, no uses left or too small a balance, and
  // ShowConfirmRestorePanel tells the two apart when tapped.
  const bool embersSpent = EmbersUsesLeft() <= 0 || save::Balance(kEmbers) < rules::kEnergyRestoreEmbers;
  ShowSpent(Child("EmbersChoice"), _embersDailyUsesText->GetNode(), embersSpent);
  Child<Text>("ItemRestoreButton/Label")->SetText(std::to_string(items));

  const bool hasAd = save::DailyUsesLeft(rules::daily::kEnergyAd) > 0;
  _restoreWithADButton->SetShown(hasAd);
  Child("AdUsed")->SetShown(!hasAd);
}

void EnergyTankController::ShowConfirmRestorePanel(RestoreType restoreType) {
  // Checked before the kind of restore, so a full meter gets the same answer for all three
  // choices.
  if (_energyController->GetEnergy() >= rules::kMaxEnergy) return Refuse("Energy is full");
  switch (restoreType) {
    case RestoreType::Tank:
      if (save::LoadEnergy().tank <= 0) return Refuse("Not enough Energy in the tank");
      return Ask("tank", &Self::RestoreWithTank);
    case RestoreType::Item:
      // An item asks nothing yet: it opens a second page, where the item must be ticked before its
      // restore button works.
      _restoreSelectionPanel->Hide();
      return _itemsRestorePanel->Show();
    case RestoreType::Embers:
      if (save::Balance(kEmbers) < rules::kEnergyRestoreEmbers) return Refuse("Not enough Embers");
      if (EmbersUsesLeft() <= 0) return Refuse("Not enough Embers usages left");
      return Ask("Embers", &Self::RestoreWithEmbers, {{std::to_string(rules::kEnergyRestoreEmbers), kEmbers}});
  }
}

void EnergyTankController::SetRestoreItemChecked() {
  // With no items the box cannot be ticked, so the restore button is not enabled from here.
  if (save::Balance(kEnergyRefill) <= 0) return Refuse("Not enough items");
  SetItemChecked(!_checkboxImage->IsShown());
}

void EnergyTankController::RestoreWithItemButton() {
  constexpr bool kUsesUpAnItem = true;
  Ask("item", &Self::RestoreWithItem, {}, kUsesUpAnItem);
}

// Confirming does not restore directly but runs SyncThen with the given step. Cancelling and
// dismissing both go through CloseRestoreAlert, which also clears the item's tick.
void EnergyTankController::Ask(std::string_view means, Step restore, std::optional<ConfirmAlert::Cost> cost,
                               bool spends) {
  _confirmRestoreAlert = ConfirmAlert::Ask({.message = fmt::format("Do you want to restore energy with {}?", means),
                                            .onConfirm = Bind(this, &Self::SyncThen, restore),
                                            .onCancel = Bind(this, &Self::CloseRestoreAlert),
                                            .onDismiss = Bind(this, &Self::CloseRestoreAlert),
                                            .cost = std::move(cost),
                                            .spends = spends,
                                            .parent = GetNode()});
}

void EnergyTankController::Refuse(std::string_view reason) const {
  AlertPopupManager::ShowActiveTextAlert(reason, GetNode());
}

void EnergyTankController::SyncThen(Step restore) {
  // The wait for the server's energy can change the counts, so they are redrawn before the
  // decision.
  _energyController->CheckPlayerEnergy(Bind(this, [this, restore] {
    ShowCounts();
    // Tests the value the server reported, not GetEnergy, which may already include points the
    // meter added for elapsed time.
    if (_energyController->ReportedEnergy() != rules::kMaxEnergy) return (this->*restore)();
    AlertPopupManager::ShowActiveTextAlert("Energy synchronized");
  }));
}

void EnergyTankController::RestoreWithTank() {
  RestoreEnergy(rules::kByTank, &Self::TankCallback);
}

void EnergyTankController::RestoreWithItem() {
  RestoreEnergy(kEnergyRefill, &Self::ItemCallback);
}

void EnergyTankController::RestoreWithEmbers() {
  RestoreEnergy(kEmbers, &Self::EmbersCallback);
}

void EnergyTankController::RestoreWithAD() {
  // The request to the server is bound to the ad's callback, so it is not sent when the button is
  // tapped.
  GameManagerScript::ShowRewardedAD(Bind(this, &Self::RestoreEnergy, rules::kByAd, &Self::AdCallback),
                                    "energy_tank_refresh");
}

void EnergyTankController::RestoreEnergy(const char* restoreType, Step callback) {
  NetworkManager::ServerRequest(kRestorePath, {restoreType}, Bind(this, callback));
  // The alert closes without waiting for the reply. This also clears the tick, so another item
  // restore needs a new one.
  CloseRestoreAlert();
}

void EnergyTankController::TankCallback() {
  const rules::Energy energy = save::LoadEnergy();
  // Moves no more than the tank holds or the meter lacks. With 5 in the tank and 4 of 6 points,
  // min(5, 6 - 4) = 2 points move and 3 stay in the tank.
  const int points = std::min(energy.tank, rules::kMaxEnergy - energy.value);
  // Saved before Refill, because StoreEnergy there loads the energy again and syncs the file,
  // which covers this change too.
  GameSaveManager::SaveKeyToFile(keys::kEnergyTankValue, energy.tank - points);
  Refill(points);
}

void EnergyTankController::ItemCallback() {
  GameManagerScript::UpdateCurrency(kEnergyRefill, -1);
  Refill(rules::kEnergyPerItem);
}

void EnergyTankController::EmbersCallback() {
  // Both the use and the price are booked before Refill, whose ShowCounts then shows the reduced
  // numbers.
  GameSaveManager::SaveKeyToFile(keys::kEnergyEmbersRefreshes, EmbersUsesLeft() - 1);
  GameManagerScript::UpdateCurrency(kEmbers, -rules::kEnergyRestoreEmbers);
  Refill(rules::kMaxEnergy);
}

void EnergyTankController::AdCallback() {
  // Setting the uses to 0 makes the ShowCounts call in Refill swap the ad button for "AdUsed".
  save::SetDailyUsesLeft(rules::daily::kEnergyAd, 0);
  Refill(rules::kMaxEnergy);
}

void EnergyTankController::Refill(int points) {
  // The order matters: ShowAddedEnergy reads the saved value, so the points must be stored first.
  EnergyController::StoreEnergy(points);
  _energyController->ShowAddedEnergy(points);
  MusicManager::PlayBundleEffect("kit", "Reward");
  ShowCounts();
  // A refill that leaves the meter short of full keeps the panel open for another choice.
  if (_energyController->GetEnergy() >= rules::kMaxEnergy) ClosePanel();
}

// The tick and the button change together, so the item's restore button can be used only while the
// box is ticked.
void EnergyTankController::SetItemChecked(bool checked) const {
  _checkboxImage->SetShown(checked);
  _restoreWithItemButton->SetInteractable(checked);
}

void EnergyTankController::CloseRestoreAlert() {
  // There may be no alert to close, as after an ad or when the panel is closed without a question.
  if (_confirmRestoreAlert) _confirmRestoreAlert->Close();
  SetItemChecked(false);
}

void EnergyTankController::BackToTankPanel() {
  CloseRestoreAlert();
  _restoreSelectionPanel->Show();
  _itemsRestorePanel->Hide();
}

void EnergyTankController::ClosePanel() {
  AlertPopupManager::DestroyActiveTextPopup();
  // Returns to the page of choices with the tick cleared, so the panel opens there the next time
  // it is shown.
  BackToTankPanel();
  Hide();
}

}  // namespace brisquel

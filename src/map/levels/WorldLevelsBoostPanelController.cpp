/*
 * Runs a carousel of boosts and activates the selected one at the cost of one item. The position
 * is a single index that GetIndex wraps, so the three slots are drawn from the offsets -1, 0 and
 * 1. Activation goes from local checks to a server request and on to ActivateBoostCallback, which
 * records the result in the save before LoadBoosts redraws from it. The opening animation comes
 * last and locks the arrows while it plays.
 */
#include "map/levels/WorldLevelsBoostPanelController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "data/save/Wallet.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "rules/AdventureMap.h"

namespace brisquel {
namespace {

using Self = WorldLevelsBoostPanelController;

constexpr char kUseBoostPath[] = "/api/adventure/useBoost.php?pValue=";
constexpr int kTotalItems = rules::kLevelBoosts.size();
constexpr float kCapDelay = 0.3f;
constexpr float kCapStrain = 0.2f;
constexpr float kCapFlight = 0.3f;

bool IsActive(std::string_view itemCode) {
  return GameSaveManager::LoadFlag(keys::kActiveBoost(itemCode));
}

}  // namespace

void WorldLevelsBoostPanelController::Awake() {
  _itemNameText = Child<Text>("ItemName");
  _showBoostPanelButton = Child<Button>("ShowBoostPanelButton");
  _boostPanel = Child("BoostPanel");
  _nextBoostButton = Child<Button>("NextBoostButton");
  _prevBoostButton = Child<Button>("PrevBoostButton");
  _activateButton = Child<Button>("ActivateButton");
  // The drawing uses handles found above, so it can't move before them.
  LoadBoosts();

  _showBoostPanelButton->OnClick(this, &Self::ShowBoostPanel);
  _nextBoostButton->OnClick(this, &Self::NextBoost);
  _prevBoostButton->OnClick(this, &Self::PrevBoost);
  _activateButton->OnClick(this, &Self::ActivateSelectedBoost);
  Child<Button>("CloseBoostPanelButton")->OnClick(this, &Self::CloseBoostPanel);
}

void WorldLevelsBoostPanelController::LoadBoosts() const {
  // The marker on the opening button is lit if at least one boost is active, whether or not it is
  // the selected one.
  _showBoostPanelButton->Child("Marker")->SetShown(std::ranges::any_of(rules::kLevelBoosts, IsActive));
  LoadBoost("PreviousBoost", ItemCode(-1));
  LoadBoost("NextBoost", ItemCode(1));
  LoadSelectedBoost();
}

void WorldLevelsBoostPanelController::LoadBoost(std::string_view slot, const std::string& itemCode) const {
  const bool active = IsActive(itemCode);
  Child(slot)->Child<Image>("Bottle")->SetSprite(CurrencyIcon(active ? itemCode + "Open" : itemCode));
  Child(slot)->Child("ActiveEffect")->SetShown(active);
}

void WorldLevelsBoostPanelController::LoadSelectedBoost() const {
  const std::string code = ItemCode();
  LoadBoost("SelectedBoost", code);
  _activateButton->SetInteractable(!IsActive(code));
  _activateButton->Child<Text>("Label")->SetText(IsActive(code) ? "ACTIVE" : "ACTIVATE");
  _itemNameText->SetText(GeneralInfo::GetCurrencyName(code));
  Child<Text>("ItemEffect")->SetText(GeneralInfo::GetItemEffects(code));
  Child<Text>("ItemAmount/Label")->SetText(std::to_string(save::Balance(code)));
}

int WorldLevelsBoostPanelController::GetIndex(int step) const {
  // The total is added so that a step back from index 0 does not go negative: with four boosts, (0
  // - 1 + 4) % 4 = 3. Going forward from the last, (3 + 1 + 4) % 4 = 0.
  return (_selectedItemIndex + step + kTotalItems) % kTotalItems;
}

std::string WorldLevelsBoostPanelController::ItemCode(int step) const {
  return rules::kLevelBoosts.at(GetIndex(step));
}

void WorldLevelsBoostPanelController::StepBoost(int step) {
  _selectedItemIndex = GetIndex(step);
  LoadBoosts();
  Child<Animator>("SelectedBoost")->Restart();
}

void WorldLevelsBoostPanelController::ActivateSelectedBoost() {
  const std::string code = ItemCode();
  if (save::Balance(code) <= 0) {
    return AlertPopupManager::ShowActiveTextAlert("Not enough " + GeneralInfo::GetCurrencyName(code), GetNode());
  }
  // The count is shared by the different boosts, and reaching the limit is enough to be refused.
  if (GameSaveManager::LoadValueFromFile(keys::kActiveBoostsTotal, 0) >= rules::kMostBoostActivations) {
    const std::string refusal = fmt::format("Can't activate more than {} Boosters", rules::kMostBoostActivations);
    return AlertPopupManager::ShowActiveTextAlert(refusal, GetNode());
  }
  // The code is bound to the callback because the arrows still work until the reply comes, and
  // ItemCode() may name another boost by then.
  NetworkManager::ServerRequest(kUseBoostPath, {code}, Bind(this, &Self::ActivateBoostCallback, code));
}

void WorldLevelsBoostPanelController::ActivateBoostCallback(const std::string& itemCode) {
  // LoadBoosts reads the flag and the balance back, so both are changed before it runs. Otherwise
  // the button would still read "ACTIVATE" and the amount would be one too high.
  GameSaveManager::AddToKey(keys::kActiveBoostsTotal, 1);
  GameSaveManager::SaveFlag(keys::kActiveBoost(itemCode), true);
  GameManagerScript::UpdateCurrency(itemCode, -1);
  GameSaveManager::SyncFile();
  LoadBoosts();
  StartRoutine(PlayOpenBoostAnim());
}

Routine WorldLevelsBoostPanelController::PlayOpenBoostAnim() {
  const auto cap = Child<Animator>("Cap");
  const auto glow = Child("SelectedBoost/ActiveEffect");
  SetArrowsInteractable(false);
  // LoadBoosts has just lit the glow of an active boost, so it is hidden again until the cap is
  // gone.
  glow->Hide();
  cap->Show();
  co_await Seconds(kCapDelay);
  cap->Play("CapItemAnim");
  // The sound falls 0.3 + 0.2 = 0.5 seconds into the routine, and the cap is hidden after 0.8.
  co_await Seconds(kCapStrain);
  MusicManager::PlayEffect("OpenBoostCapSFX");
  co_await Seconds(kCapFlight);

  cap->Hide();
  glow->Show();
  SetArrowsInteractable(true);
  AlertPopupManager::ShowActiveTextAlert(GeneralInfo::GetCurrencyName(ItemCode()) + " activated", GetNode());
}

void WorldLevelsBoostPanelController::SetArrowsInteractable(bool interactable) const {
  _nextBoostButton->SetInteractable(interactable);
  _prevBoostButton->SetInteractable(interactable);
}

void WorldLevelsBoostPanelController::CloseBoostPanel() const {
  AlertPopupManager::DestroyActiveTextPopup();
  _boostPanel->Hide();
}

}  // namespace brisquel

/*
 * Shows the rarity chances and offers a luck boost, paid for with a rewarded ad or with Embers.
 * The luck record in the save is the source: SetShowcasePopsRates copies its step and active flag
 * into two fields, and the rates, the price and the panel are drawn from those. Both ways to pay
 * send a request on the same path, book their cost in the callback and meet in SetupAfterBoost,
 * which saves the flag and then redraws. The panel is built on its first opening, and the methods
 * that draw it rely on that.
 */
#include "map/levels/WorldLevelsBoostLuckController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/PriceTag.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "data/save/Wallet.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "map/MapScreen.h"
#include "rules/AdventureMap.h"
#include "rules/Counters.h"

namespace brisquel {
namespace {

using rules::currency::kEmbers;
using Self = WorldLevelsBoostLuckController;

constexpr char kLuckPath[] = "/api/adventure/setPopsLuckBoost.php?pValue=";
constexpr char kPanelBundle[] = "adventure_ui_boostluckpanel";
constexpr KeyFamily kBoostName{"boostLuckShowcase.boostName."};
constexpr Color kBoostedColor = Color::FromBytes(15, 255, 0);
constexpr int kDailyAds = 5;

int AdsLeft() {
  return save::DailyUsesLeft(rules::daily::kBoostLuckAd, kDailyAds);
}

}  // namespace

void WorldLevelsBoostLuckController::Awake() {
  _popsRarityRatesPanel = Child("PopsRarityRates");
  _showBoostLuckPanelButton = Child<Button>("ShowBoostLuckPanelButton");
  // Comes after both lookups, because it draws into the rates panel and the button's marker.
  SetShowcasePopsRates();
  _showBoostLuckPanelButton->OnClick(this, &Self::ShowBoostLuckPanel);
}

void WorldLevelsBoostLuckController::SetShowcasePopsRates() {
  const Json luck = GameSaveManager::LoadJson(keys::kPopsLuck);
  _currentStep = luck["luckStep"].Int();
  _boostActive = luck["boostActive"].Text() == kYes;
  _showBoostLuckPanelButton->Child("Marker")->SetShown(_boostActive);
  SetRarityRates(_popsRarityRatesPanel);
}

void WorldLevelsBoostLuckController::SetRarityRates(const Handle<Node>& ratesPanel) const {
  const char* frame = _boostActive ? "RarityPanelBoosted" : "RarityPanel";
  ratesPanel->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kLevelsBundle, frame));
  int rarity = 0;
  // Step 0 stands for the rates without a boost. The loop fills one child per rate, so the panel
  // needs at least as many children, in the same order.
  for (const float rate : GeneralInfo::GetShowcasePopsRates(_boostActive ? _currentStep : 0)) {
    const auto text = ratesPanel->ChildAt<Text>(rarity++);
    text->SetText(fmt::format("{}%", rate));
    text->SetColor(_boostActive ? kBoostedColor : kWhite);
    text->Child("Raised")->SetShown(_boostActive);
  }
}

void WorldLevelsBoostLuckController::ShowBoostLuckPanel() {
  // Closing only hides the panel, so later openings reuse it and its handlers are bound once.
  if (_boostLuckPanel) return _boostLuckPanel->Show();
  _boostLuckPanel = AssetBundlesManager::Instantiate(kPanelBundle, "BoostLuckPanel", GetNode());
  // These children come with the bundle's panel, so they are looked up after it has been
  // instantiated under this node.
  _popsRatesPanel = Child("PopsRates");
  _stepText = Child<Text>("StepText");
  _stepNameText = Child<Text>("StepNameText");
  _stepsPanel = Child("StepsPanel");
  _boostLuckADButton = Child<Button>("BoostLuckADButton");
  _boostLuckEmbersButton = Child<Button>("BoostLuckEmbersButton");
  _boostLuckADButton->OnClick(this, &Self::ShowAdIfAvailable);
  _boostLuckEmbersButton->OnClick(this, &Self::BoostLuckByEmbers);
  Child<Button>("CloseLuckPanelButton")->OnClick(this, &Self::CloseAdStepUpPanel);
  Child<Text>("RefreshText")->SetText("REFRESH IN: " + GameManagerScript::TimeToDateChange());
  SetBoostLuckPanel();
}

void WorldLevelsBoostLuckController::SetBoostLuckPanel() const {
  _boostLuckADButton->SetShown(AdsLeft() > 0);
  // Both buttons go dead while a boost is active, so a second one can't be bought on top of it.
  _boostLuckADButton->SetInteractable(!_boostActive);
  _boostLuckADButton->Child<Text>("Label")->SetText(fmt::format("WATCH AD\n( {} )", AdsLeft()));

  _boostLuckEmbersButton->SetInteractable(!_boostActive);
  _boostLuckEmbersButton->Child<Text>("Label")->SetText(std::to_string(GetEmbersCost()));
  PriceTag::Mark(_boostLuckEmbersButton->Child("Label"), {kEmbers, GetEmbersCost()}, _boostLuckEmbersButton->GetNode());

  _stepText->SetText(fmt::format("AD STEP - {}", _currentStep));
  _stepNameText->SetText(ToUpper(GameSaveManager::LoadLocalizedString(kBoostName(_currentStep))));
  _stepNameText->SetShown(_boostActive);
  Child("LuckHint")->SetShown(!_boostActive);
  SetRarityRates(_popsRatesPanel);
  SetLuckSteps();
}

void WorldLevelsBoostLuckController::SetLuckSteps() const {
  int step = 0;
  for (const auto& node : _stepsPanel->Children()) {
    // At step 3 without a boost, tokens 1 and 2 are off, and 3 is on and marked as current. Once
    // boosted, 3 goes off too and shows its boosted mark, while 4 and 5 stay on.
    const bool current = ++step == _currentStep;
    const bool used = step < _currentStep || (current && _boostActive);
    node->Child<Image>("Token")->SetSprite(
        AssetBundlesManager::GetSprite(kPanelBundle, used ? "AdStepOff" : "AdStepOn"));
    node->Child("Boosted")->SetShown(current && _boostActive);
    node->Child("Current")->SetShown(current);
  }
}

void WorldLevelsBoostLuckController::CloseAdStepUpPanel() const {
  AlertPopupManager::DestroyActiveTextPopup();
  _boostLuckPanel->Hide();
}

int WorldLevelsBoostLuckController::GetEmbersCost() const {
  return rules::LuckBoostPrice(_currentStep);
}

void WorldLevelsBoostLuckController::ShowAdIfAvailable() {
  GameManagerScript::ShowRewardedAD(Bind(this, &Self::BoostLuckByAD), "adventure_boost_luck");
}

void WorldLevelsBoostLuckController::BoostLuckByAD() {
  NetworkManager::ServerRequest(kLuckPath, {rules::kByAd}, Bind(this, &Self::BoostLuckByADCallback));
}

void WorldLevelsBoostLuckController::BoostLuckByADCallback() {
  // The use is taken off before SetupAfterBoost, which redraws the label with the ads left.
  save::SetDailyUsesLeft(rules::daily::kBoostLuckAd, AdsLeft() - 1);
  SetupAfterBoost();
}

void WorldLevelsBoostLuckController::BoostLuckByEmbers() {
  // A short balance ends here with an alert, and no request is sent.
  if (save::Balance(kEmbers) < GetEmbersCost()) return AlertPopupManager::ShowActiveTextAlert("Not enough Embers");
  NetworkManager::ServerRequest(kLuckPath, {kEmbers}, Bind(this, &Self::BoostLuckByEmbersCallback));
}

void WorldLevelsBoostLuckController::BoostLuckByEmbersCallback() {
  // The price depends on _currentStep, which SetupAfterBoost reads anew, so the cost is booked
  // first.
  GameManagerScript::UpdateCurrency(kEmbers, -GetEmbersCost());
  SetupAfterBoost();
}

void WorldLevelsBoostLuckController::SetupAfterBoost() {
  // The stored record is loaded and changed, not built from scratch, so its luckStep is kept.
  Json luck = GameSaveManager::LoadJson(keys::kPopsLuck);
  luck.Set("boostActive", kYes);
  GameSaveManager::SaveJson(keys::kPopsLuck, luck);
  GameSaveManager::SyncFile();
  MusicManager::PlayBundleEffect("kit", "Reward");
  // Must follow the save, from which it reads _boostActive. The panel comes last, because its
  // buttons, rates and tokens depend on that field.
  SetShowcasePopsRates();
  SetBoostLuckPanel();
}

}  // namespace brisquel

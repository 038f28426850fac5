/*
 * Runs a daily ladder of rewarded ads that pay Embers. A payment passes through three methods in
 * turn: the tap asks for an ad, the ad's callback asks the server, and the server's reply pays the
 * step, saves it and redraws. The uses left are kept in the save; _adStep is worked out from them
 * when the panel wakes and is then raised with each payment.
 */
#include "home/daily/HomeEmbersAdStepUpController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Wallet.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "rules/Counters.h"
#include "rules/Currencies.h"
#include "rules/HomeRewards.h"

namespace brisquel {
namespace {

using rules::kEmbersAds;

constexpr char kRewardPath[] = "/api/home/getHomeEmbersAdRewards.php?pValue=";
constexpr char kPlacement[] = "home_embers";

}  // namespace

int HomeEmbersAdStepUpController::AdsLeft() {
  return save::DailyUsesLeft(rules::daily::kEmbersAd, kEmbersAds);
}

void HomeEmbersAdStepUpController::Awake() {
  FindParts();
  // If 5 ads were allowed and 3 were left, _adStep would be 2, which is also the index of the next
  // payment.
  _adStep = kEmbersAds - AdsLeft();
  Draw();
  _watchAdButton->OnClick(this, &HomeEmbersAdStepUpController::WatchAd);
  _closePanelButton->OnClick(this, &HomeEmbersAdStepUpController::ClosePanel);
}

void HomeEmbersAdStepUpController::FindParts() {
  _stepText = Child<Text>("StepText");
  _barFill = Child<Image>("Bar/Fill");
  _stepsPanel = Child("Steps");
  _watchAdButton = Child<Button>("WatchAd");
  _closePanelButton = Child<Button>("Close");
  _openButton = Scenes::Child(kOpenButton);
}

void HomeEmbersAdStepUpController::Draw() const {
  // The clamp matters once the ladder is done: with 5 ads, the label stays at 5 instead of reading
  // 6.
  _stepText->SetText(fmt::format("ad step {}", std::clamp(_adStep + 1, 0, kEmbersAds)));
  _barFill->SetFillAmount(static_cast<float>(_adStep) / kEmbersAds);
  _watchAdButton->SetInteractable(_adStep < kEmbersAds);
  for (int step = 0; step < kEmbersAds; ++step) {
    const auto mark = _stepsPanel->ChildAt<Image>(step);
    mark->SetSprite(AssetBundlesManager::GetSprite(kBundle, step < _adStep ? "StepOff" : "StepOn"));
    mark->Child<Text>("Amount")->SetText(std::to_string(rules::kEmbersAdPayments.at(step)));
    mark->Child("Marker")->SetShown(step == _adStep);
    mark->Child("Taken")->SetShown(step < _adStep);
  }
}

void HomeEmbersAdStepUpController::WatchAd() {
  GameManagerScript::ShowRewardedAD(Bind(this, &HomeEmbersAdStepUpController::ReportAd), kPlacement);
}

void HomeEmbersAdStepUpController::ReportAd() {
  NetworkManager::ServerRequest(kRewardPath, {}, Bind(this, &HomeEmbersAdStepUpController::PayStep));
}

void HomeEmbersAdStepUpController::PayStep() {
  // The old value is the index to pay: the first ad pays entry 0 and leaves _adStep at 1.
  const int paid = _adStep++;
  save::SetDailyUsesLeft(rules::daily::kEmbersAd, AdsLeft() - 1);
  GameManagerScript::UpdateCurrency(rules::currency::kEmbers, rules::kEmbersAdPayments.at(paid));
  GameSaveManager::SyncFile();
  Draw();
  AssetBundlesManager::Instantiate(kBundle, "StepBurst", _stepsPanel->ChildAt(paid));
}

void HomeEmbersAdStepUpController::ClosePanel() const {
  // The way in goes only when the last ad has been paid. This button belongs to the scene, not to
  // the panel, so hiding the panel alone would leave it on show.
  if (_adStep == kEmbersAds) _openButton->Hide();
  Hide();
}

}  // namespace brisquel

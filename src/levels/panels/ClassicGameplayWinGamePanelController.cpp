#include "levels/panels/ClassicGameplayWinGamePanelController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "core/widgets/CustomButton.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/storage/Preferences.h"
#include "levels/panels/ChangeLunchboxController.h"

namespace brisquel {

namespace {

using Panel = ClassicGameplayWinGamePanelController;

constexpr float kHeldSpeed = 3;
constexpr float kOpeningPause = 0.5f;
constexpr float kPause = 0.1f;
// A star or a medal takes this long to land.
constexpr float kLanding = 0.33f;
constexpr float kCountSeconds = 1;
constexpr float kTileSeconds = 0.2f;
constexpr float kTileVolume = 0.7f;
constexpr int kFirstClearTiles = 2;
constexpr float kFirstClearMarkSeconds = 0.27f;

}  // namespace

void Panel::InitPanel(WinSummary summary) {
  _summary = std::move(summary);
  Child<Image>("Lunchbox")->SetSprite(CurrencyIcon(_summary.lunchboxCode));
  Child<Text>("LunchboxName")->SetText(GeneralInfo::GetCurrencyName(_summary.lunchboxCode));
  _xpBar = Child("XpBar")->Add<GameplayWinGamePanelXpAnim>();
  _xpBar->InitBar(_summary.experienceBefore, _summary.gainedXp);

  const auto speedUp = Child<CustomButton>("SpeedUp");
  speedUp->OnPointerDown().Add(this, [] { Time::SetScale(kHeldSpeed); });
  speedUp->OnPointerUp().Add(this, [] { Time::SetScale(1); });
  StartRoutine(TellWin());
}

Routine Panel::TellWin() {
  co_await Seconds(kOpeningPause);
  co_await ShowStars();
  co_await ShowScore();
  co_await ShowMedals();
  co_await _xpBar->Fill();
  co_await ShowRewards();
  ShowLunchbox();
  Child("SpeedUp")->Hide();
  Time::SetScale(1);
  Child("Buttons")->Show();
}

Routine Panel::ShowStars() {
  for (int star = 0; star < _summary.stars; ++star) {
    Child(fmt::format("StarEffect{}", star))->Show();
    co_await Seconds(kLanding);
    Child(fmt::format("Star{}", star))->Show();
  }
  co_await Seconds(kPause);
}

Routine Panel::ShowScore() {
  const auto score = Child<Text>("ScoreText");
  const auto record = Child<Text>("RecordText");
  score->Show();
  record->Show();
  Child("NewRecord")->SetShown(Preferences::GetInt(kNewRecordPreference) != 0);
  Preferences::Delete(kNewRecordPreference);

  for (float share = 0; share < 1; share += Time::Delta() / kCountSeconds) {
    score->SetText(std::to_string(static_cast<int>(share * _summary.score)));
    record->SetText(std::to_string(static_cast<int>(share * _summary.record)));
    co_await NextFrame();
  }
  score->SetText(GameManagerScript::NumericFormat(_summary.score));
  record->SetText(GameManagerScript::NumericFormat(_summary.record));
}

Routine Panel::ShowMedals() {
  for (int index = 0; index < _summary.decorations; ++index) {
    const Handle<Node> panel = Child("Medals")->ChildAt(index);
    panel->Child<Animator>("Effect")->SetEnabled(true);
    co_await Seconds(kLanding);
    panel->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kWinPanelBundle, "UnlockedMedalPanel"));
    panel->Child("Medal")->Show();
  }
  co_await Seconds(kPause);
}

Routine Panel::ShowRewards() {
  co_await Seconds(kPause);
  const Handle<Node> tiles = Child("Tiles");
  for (const rules::Reward& reward : _summary.rewards) {
    const Handle<Node> tile = AssetBundlesManager::Instantiate(kWinPanelBundle, "WinGameReward", tiles);
    tile->Child<Image>("Icon")->SetSprite(CurrencyIcon(reward.code));
    tile->Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(reward.amount));
    MusicManager::PlayEffect("LootRewardSFX", kTileVolume);
    co_await Seconds(kTileSeconds);
    tile->Child("Card")->Show();

    if (!_summary.firstTimeClear || tiles->ChildCount() != kFirstClearTiles) continue;
    Child("FirstClear")->Show();
    co_await Seconds(kFirstClearMarkSeconds);
  }
}

void Panel::ShowLunchbox() {
  Child("LunchboxSlot")->Show();
  if (!_summary.lunchboxReplaceable) return ChangeLunchboxController::Centre(Child("Lunchbox"));
  Child("SwapOffer")->Show();
  Child("SwapOffer")->Add<ChangeLunchboxController>()->SetLunchboxCode(_summary.lunchboxCode);
}

}  // namespace brisquel

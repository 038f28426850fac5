/*
 * Plays the win screen as one chain of routines over a stored summary. InitPanel fills in what is
 * known at once and starts TellWin, which awaits each part before the next and ends by showing the
 * lunchbox and the buttons. The speed-up button works beside that chain by changing the time
 * scale, which ShowButtonsPanel puts back to normal at the end. Awake must have found the nodes
 * before InitPanel is called.
 */
#include "levels/panels/ClassicGameplayWinGamePanelController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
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

void Panel::Awake() {
  _starsPanel = Child("Stars");
  _decorationsPanel = Child("Medals");
  _scorePanel = Child("Score");
  _scoreText = Child<Text>("ScoreText");
  _recordText = Child<Text>("RecordText");
  _xpBar = Child("XpBar")->Add<GameplayWinGamePanelXpAnim>();
  _rewardsPanel = Child("Rewards");
  _lunchboxImage = Child<Image>("Lunchbox");
  _buttonsPanel = Child("Buttons");
  _accelerateAnimationButton = Child<CustomButton>("SpeedUp");
  // The speed lasts only while the button is held: pressing sets it to three, letting go sets it
  // back to one.
  _accelerateAnimationButton->OnPointerDown().Add(this, &Panel::AnimateAtTripleSpeed);
  _accelerateAnimationButton->OnPointerUp().Add(this, &Panel::AnimateAtNormalSpeed);
}

void Panel::InitPanel(WinSummary summary) {
  // The summary is kept in a member because the routines go on reading it long after this call has
  // returned.
  _summary = std::move(summary);
  ShowPictureOrNone(_lunchboxImage, [this] { return CurrencyIcon(_summary.lunchboxCode); });
  _lunchboxImage->Child<Text>("LunchboxName")->SetText(GeneralInfo::GetCurrencyName(_summary.lunchboxCode));
  _xpBar->InitBar(_summary.experienceBefore, _summary.gainedXp);
  StartRoutine(TellWin());
}

Routine Panel::TellWin() {
  co_await Seconds(kOpeningPause);
  co_await ShowStars();
  co_await ShowScore();
  co_await ShowMedals();
  co_await _xpBar->StartAnim();
  co_await ShowRewards();
  ShowLunchbox();
  ShowButtonsPanel();
}

Routine Panel::ShowStars() {
  // Each effect plays for 0.33 s before its star appears, so three stars take 0.99 s, plus the
  // closing pause. With no stars only the pause remains.
  for (int star = 0; star < _summary.stars; ++star) {
    _starsPanel->Child(fmt::format("StarEffect{}", star))->Show();
    co_await Seconds(kLanding);
    _starsPanel->Child(fmt::format("Star{}", star))->Show();
  }
  co_await Seconds(kPause);
}

Routine Panel::ShowScore() {
  _scoreText->Show();
  _recordText->Show();
  _scorePanel->Child("NewRecord")->SetShown(Preferences::GetInt(kNewRecordPreference) != 0);
  // The record mark is used up here, so a later win doesn't show it again unless it has been set
  // anew.
  Preferences::Delete(kNewRecordPreference);

  // Score and record share one progress value, so both finish together whatever their size. At a
  // share of 0.25 a score of 5000 reads 1250.
  for (float share = 0; share < 1; share += Time::Delta() / kCountSeconds) {
    _scoreText->SetText(std::to_string(static_cast<int>(share * _summary.score)));
    _recordText->SetText(std::to_string(static_cast<int>(share * _summary.record)));
    co_await NextFrame();
  }
  // The loop ends without drawing a share of 1, so the exact totals are written here, now in the
  // game's number format.
  _scoreText->SetText(GameManagerScript::NumericFormat(_summary.score));
  _recordText->SetText(GameManagerScript::NumericFormat(_summary.record));
}

Routine Panel::ShowMedals() {
  // The count lights the medal panels from the first child on: 2 lights children 0 and 1 and
  // leaves the others as they are.
  for (int index = 0; index < _summary.decorations; ++index) {
    const Handle<Node> panel = _decorationsPanel->ChildAt(index);
    panel->Child<Animator>("Effect")->SetEnabled(true);
    co_await Seconds(kLanding);
    panel->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kWinPanelBundle, "UnlockedMedalPanel"));
    panel->Child("Medal")->Show();
  }
  co_await Seconds(kPause);
}

Routine Panel::ShowRewards() {
  co_await Seconds(kPause);
  const Handle<Node> tiles = _rewardsPanel->Child("Tiles");
  // The reference stays valid across the waits because the rewards belong to _summary, which is a
  // member, not a local.
  for (const rules::Reward& reward : _summary.rewards) {
    const Handle<Node> tile = AssetBundlesManager::Instantiate(kWinPanelBundle, "WinGameReward", tiles);
    ShowPictureOrNone(tile->Child<Image>("Icon"), [&reward] { return CurrencyIcon(reward.code); });
    tile->Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(reward.amount));
    MusicManager::PlayEffect("LootRewardSFX", kTileVolume);
    co_await Seconds(kTileSeconds);
    tile->Child("Card")->Show();

    // The first-clear mark appears when the container holds exactly two tiles. Any further tiles
    // wait 0.27 s for it and then follow.
    if (!_summary.firstTimeClear || tiles->ChildCount() != kFirstClearTiles) continue;
    _rewardsPanel->Child("FirstClear")->Show();
    co_await Seconds(kFirstClearMarkSeconds);
  }
}

void Panel::ShowLunchbox() const {
  _rewardsPanel->Child("LunchboxSlot")->Show();
  // When no replacement is possible, nothing stands beside the lunchbox, so its card is centred
  // and the offer isn't set up.
  if (!_summary.lunchboxReplaceable) return ChangeLunchboxController::Centre(_lunchboxImage->GetNode());
  const Handle<Node> offer = _rewardsPanel->Child("SwapOffer");
  offer->Show();
  offer->Add<ChangeLunchboxController>()->SetLunchboxCode(_summary.lunchboxCode);
}

void Panel::ShowButtonsPanel() const {
  _accelerateAnimationButton->Hide();
  // A finger may still be down when the button disappears, so the speed is reset here without
  // waiting for its release. Otherwise the triple speed could outlast the animation.
  AnimateAtNormalSpeed();
  _buttonsPanel->Show();
}

void Panel::AnimateAtTripleSpeed() const {
  // The scale belongs to the engine's clock, not to this panel, so anything else that runs on
  // scaled time speeds up too.
  Time::SetScale(kHeldSpeed);
}

void Panel::AnimateAtNormalSpeed() const {
  Time::SetScale(1);
}

}  // namespace brisquel

/*
 * Shows one login bonus as a page of reward tiles and carries out the claim of its current step.
 * SetLoginCode must come before the rest, as it finds the child nodes and works out step and stage
 * from the tables and the save. A claim locks the panel and asks the server; the reply pays and
 * saves the step before the stamp is animated, while a failure just unlocks the panel. Steps count
 * from 0, and _currentStep divides the stamped ones from those to come. Browsing, and closing
 * after a claim, hand control back to the LoginBonusHost.
 */
#include "home/daily/DailyLoginBonusBase.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Amounts.h"
#include "home/daily/LoginBonusHost.h"

namespace brisquel {
namespace {

constexpr char kClaimPath[] = "/api/dailyLogin/getCurrentRewards.php?pValue=";
constexpr char kStepMember[] = "currentStep";
constexpr char kDateMember[] = "nextLoginDate";
constexpr char kMainBonus[] = "Login0";
constexpr int kMainBonusTiles = 9;
constexpr int kWeekTiles = 7;
constexpr float kSecondsBeforeStamp = 0.6f;
constexpr float kSecondsAfterStamp = 0.62f;

}  // namespace

void DailyLoginBonusBase::SetLoginCode(const Handle<LoginBonusHost>& controller, std::string loginCode) {
  FindParts();
  _controller = controller;
  _loginCode = std::move(loginCode);
  _rewardsJson = GeneralInfo::Table("dailyloginrewards")[_loginCode];
  _stageRewards = _loginCode == kMainBonus ? kMainBonusTiles : kWeekTiles;
  _loginBG->SetSprite(AssetBundlesManager::GetSprite(kLoginBonusBundle, _loginCode + "BG"));

  const int today = TodaysStep();
  // A due step is still unclaimed, while one that is not due counts as paid. With today at 3, a
  // due bonus has steps 0 to 2 stamped; otherwise step 3 is stamped as well.
  _currentStep = IsDue() ? today : today + 1;
  ShowStage(today / _stageRewards);
  SetPanel();
}

void DailyLoginBonusBase::FindParts() {
  _loginBG = Child<Image>("Picture");
  _rewardsPanel = Child("Rewards");
  _blockTouchPanel = Child("BlockTouch");
  _nextButton = Child<Button>("Next");
  _prevButton = Child<Button>("Previous");
  _closeButton = Child<Button>("Close");
}

void DailyLoginBonusBase::Awake() {
  _nextButton->OnClick(this, &DailyLoginBonusBase::Browse, 1);
  _prevButton->OnClick(this, &DailyLoginBonusBase::Browse, -1);
  _closeButton->OnClick(this, &DailyLoginBonusBase::ClosePanel);
}

bool DailyLoginBonusBase::IsDue() const {
  // PayStep moves this date to the next date change, so a claimed step is not due again before
  // then.
  return Clock::Now() > ParseDate(GameSaveManager::LoadJson(keys::kDailyLoginBonus)[_loginCode][kDateMember].Text());
}

int DailyLoginBonusBase::TodaysStep() const {
  const Json info = GeneralInfo::Table("dailylogin")[_loginCode];
  if (info["isServerDriven"].Text() == kYes) return info["currentServerStep"].Int();
  const int stored = GameSaveManager::LoadJson(keys::kDailyLoginBonus)[_loginCode][kStepMember].Int();
  // The saved step is held at the last one of the bonus: with 7 steps, a stored 7 becomes 6.
  return std::min(stored, info["steps"].Int() - 1);
}

rules::Reward DailyLoginBonusBase::RewardOf(int step) const {
  const Json entry = _rewardsJson[std::to_string(step)];
  return {entry["currencyCode"].Text(), entry["currencyValue"].Int()};
}

void DailyLoginBonusBase::ShowStage(int stage) {
  _currentShowedStage = stage;
  // With 7 tiles, stage 1 covers steps 7 to 13, so its third tile is step 9.
  for (int tile = 0; tile < _stageRewards; ++tile)
    DrawTile(*_rewardsPanel->ChildAt(tile), stage * _stageRewards + tile);
}

void DailyLoginBonusBase::DrawTile(const Node& tile, int step) const {
  const rules::Reward reward = RewardOf(step);
  const bool claimed = step < _currentStep;
  ShowPictureOrNone(tile.Child<Image>("Icon"), [&reward] { return CurrencyIcon(reward.code); });
  tile.Child<Text>("Step")->SetText(fmt::format("STEP {}", step + 1));
  tile.Child<Text>("Amount")->SetText(ShortAmount(reward.amount));
  tile.Child("Amount")->SetShown(!claimed && reward.amount != 1);
  tile.Child("Stamp")->SetShown(claimed);
  tile.Child("Today")->SetShown(step == TodaysStep());
}

void DailyLoginBonusBase::GetLoginRewards() {
  // A failed request leaves this set, so closing the panel still leads on to the next active
  // bonus.
  _claimNextLogin = true;
  ShowArrows(false);
  _closeButton->Hide();
  _blockTouchPanel->Show();
  NetworkManager::TryServerRequest(kClaimPath, _loginCode, Bind(this, &DailyLoginBonusBase::ClaimCallback),
                                   Bind(this, &DailyLoginBonusBase::AbandonClaim));
}

// The step is paid at once, so that a reply whose screen has gone keeps it; the stamp follows.
void DailyLoginBonusBase::ClaimCallback() {
  // If _currentStep was 3, step 3 is paid and _currentStep becomes 4, which makes DrawTile treat
  // step 3 as claimed.
  const int step = _currentStep++;
  PayStep(step);
  StartRoutine(Claim(step));
}

Routine DailyLoginBonusBase::Claim(int step) {
  co_await Seconds(kSecondsBeforeStamp);
  _blockTouchPanel->Hide();
  // From step back to tile: step 9 with 7 tiles is tile 2. This needs the stage on show to be the
  // one that holds the step.
  const auto tile = _rewardsPanel->ChildAt(step % _stageRewards);
  // Drawing the tile makes its stamp visible before the animation on it is played.
  DrawTile(*tile, step);
  tile->Child<Animator>("Stamp")->Play("ClearedLevelAnim");
  AssetBundlesManager::Instantiate(kLoginBonusBundle, "StampBurst", tile);
  CustomClaim();

  co_await Seconds(kSecondsAfterStamp);
  // The button that GetLoginRewards hid comes back only after both waits, 1.22 seconds in all.
  _closeButton->Show();
}

// The save keeps the step just claimed: it is the server that moves on, at the date change.
void DailyLoginBonusBase::PayStep(int step) const {
  Json bonuses = GameSaveManager::LoadJson(keys::kDailyLoginBonus);
  bonuses.Set({_loginCode, kStepMember}, step);
  bonuses.Set({_loginCode, kDateMember}, FormatDate(GameManagerScript::GetNextDateChange()));
  GameSaveManager::SaveJson(keys::kDailyLoginBonus, bonuses);
  const rules::Reward reward = RewardOf(step);
  GameManagerScript::UpdateCurrency(reward.code, reward.amount);
  // Synced last, when the step, the date and the currency have all been updated.
  GameSaveManager::SyncFile();
}

void DailyLoginBonusBase::AbandonClaim() const {
  _blockTouchPanel->Hide();
  _closeButton->Show();
}

void DailyLoginBonusBase::Browse(int step) const {
  Hide();
  _controller->ChangeShowedLoginBonus(step);
}

void DailyLoginBonusBase::ShowArrows(bool shown) const {
  _nextButton->SetShown(shown);
  _prevButton->SetShown(shown);
}

void DailyLoginBonusBase::ClosePanel() {
  Hide();
  // The flag is read and cleared together, so one claim leads on to the next bonus only once. A
  // panel closed without a claim stops here.
  if (!std::exchange(_claimNextLogin, false)) return;
  ShowArrows(true);
  _controller->ShowNextActiveLoginBonus();
}

}  // namespace brisquel

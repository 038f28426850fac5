/*
 * Draws the player's place on the ladder of level rewards and claims its steps one by one.
 * SetProgressionPanel reads the level, the claimed steps and the level cap into three step counts,
 * which the medals and reward tiles are drawn from. A tap on the available medal leads to
 * GetReward, which asks the server. The callback saves the step, starts the animations and calls
 * SetProgressionPanel again, so that the next step comes up.
 */
#include "home/profile/StatusLevelProgressionController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/navigation/QuickMenuController.h"
#include "core/rewards/MoveToRewardAnimation.h"
#include "core/rewards/RewardArt.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Lunchboxes.h"
#include "data/save/Profile.h"
#include "data/save/SaveKeys.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "home/profile/LivesPanel.h"
#include "home/profile/StatusController.h"
#include "home/profile/StatusRewardButton.h"
#include "home/profile/StatusUnlockLifeAnimation.h"
#include "rules/Counters.h"
#include "rules/Profile.h"

namespace brisquel {
namespace {

using rules::kLevelsPerStep;
using rules::LevelOfStep;
using rules::LevelSteps;
using rules::StepRarity;

constexpr char kClaimPath[] = "/api/levelRewards/getLevelStepRewards.php?pValue=";
constexpr char kLevelCapKey[] = "settings.levelCap";
constexpr char kSpecialTile[] = "SpecialReward";
constexpr Vec2 kSpecialTilePosition{-334, -585};
constexpr float kMiddleOfBar = 0.5f;
// Half the width of the medal that lies over the bar's middle.
constexpr float kBarNudge = 0.055f;

void SetLevelText(const Node& medal, int level) {
  medal.Child<Text>("Level")->SetText(std::to_string(level));
}

}  // namespace

void StatusLevelProgressionController::Awake() {
  _status = StatusController::Find();
  _currentLevelMedal = Child("StartMedal");
  _rewardsMedalsButtons = {Child<StatusRewardButton>("FirstStep"), Child<StatusRewardButton>("SecondStep")};
  _levelBarImage = Child<Image>("LevelBar/Fill");
  _stepRewardsPanel = Child("StepRewards");
  SetProgressionPanel();
}

void StatusLevelProgressionController::SetProgressionPanel() {
  const int level = save::PlayerLevel();
  // This is a count and also the index of the next step: with 3 claimed, step 4 is next, at index
  // 3 of LevelSteps().
  _lastStepClaimed = save::ClaimedSteps(rules::ladder::kStatusLevel);
  // Integer division drops a step that is only begun: at five levels a step, level 14 gives 2.
  _lastStepUnlocked = level / kLevelsPerStep;
  _capStepUnlocked = GameSaveManager::LoadValueFromFile(kLevelCapKey, LevelOfStep(rules::kLevelSteps)) / kLevelsPerStep;

  const bool isLastStep = _lastStepClaimed + 1 == _capStepUnlocked;
  // The bar usually starts at a multiple of its two steps: 3 claimed gives 3 / 2 * 2 = 2, so steps
  // 3 and 4 are shown. When the cap step is next, the bar ends on it instead: with a cap of 7 and
  // 6 claimed it starts at 5 and shows steps 6 and 7, not 7 and 8.
  const int startStep = isLastStep ? _capStepUnlocked - kStepsOnBar : _lastStepClaimed / kStepsOnBar * kStepsOnBar;
  const int startLevel = LevelOfStep(startStep);
  SetLevelText(*_currentLevelMedal, _lastStepClaimed == 0 ? 1 : startLevel);
  for (int index = 0; index < kStepsOnBar; ++index) SetStepMedal(*_rewardsMedalsButtons[index], startStep + index + 1);
  // The cast avoids integer division: at level 14 on a bar from 10 to 20, the fill is 4 / 10 =
  // 0.4.
  ScaleLevelBar(static_cast<float>(level - startLevel) / LevelOfStep(kStepsOnBar));
  SetStepRewards();
}

void StatusLevelProgressionController::SetStepMedal(const StatusRewardButton& medal, int step) const {
  SetLevelText(*medal.GetNode(), LevelOfStep(step));
  medal.Child("Claimed")->SetShown(step <= _lastStepClaimed);
  const bool isNext = step == _lastStepClaimed + 1;
  // The cap step stays locked even when it is next and its level is reached, so claiming stops one
  // step below the cap.
  if (step <= _lastStepClaimed || step > _lastStepUnlocked || (isNext && step == _capStepUnlocked)) {
    return medal.SetRewardLocked();
  }
  // Steps are claimed in order. With 2 claimed and 4 reached, step 3 can be claimed while step 4
  // only glows.
  isNext ? medal.SetRewardAvailable() : medal.SetRewardUnlocked();
}

void StatusLevelProgressionController::ScaleLevelBar(float fill) const {
  // Moves the end of the fill out from under the middle medal, which covers 0.445 to 0.555: 0.4
  // becomes 0.345, and 0.5 becomes 0.555.
  _levelBarImage->SetFillAmount(fill < kMiddleOfBar ? fill - kBarNudge : fill + kBarNudge);
}

void StatusLevelProgressionController::SetStepRewards() const {
  Child<Text>("StepCaption")->SetText(fmt::format("Rewards for level {}", LevelOfStep(_lastStepClaimed + 1)));
  int place = 0;
  // Tiles are filled by position, so the panel needs at least as many tiles as the step has
  // rewards.
  for (const auto& [code, amount] : LevelSteps().at(_lastStepClaimed).rewards) {
    const auto tile = _stepRewardsPanel->ChildAt(place++);
    ShowPictureOrNone(tile->Child<Image>("Icon"), [&code] { return CurrencyIcon(code); });
    tile->Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(amount));
  }
  // The panel is redrawn after each claim, so the last special tile must go before another is
  // added. At the first drawing there is none.
  if (const auto previous = _stepRewardsPanel->FindChild(kSpecialTile)) previous->Destroy();
  SetSpecialReward();
}

void StatusLevelProgressionController::SetSpecialReward() const {
  const StepRarity rarity = LevelSteps()[_lastStepClaimed].rarity;
  // Shows the count as it will be after the claim: with 4 lives the tile reads "5/10".
  if (rarity == StepRarity::Life) return AddSpecialTile("LifeStepReward", LivesText(save::Lives() + 1));
  if (rarity == StepRarity::LunchboxSlot) {
    return AddSpecialTile("LunchboxStepReward", std::to_string(save::LunchboxSlots() + 1));
  }
  // A plain step gives a glimpse of the next special one.
  for (int later = _lastStepClaimed + 1; later < rules::kLevelSteps; ++later) {
    // later is an index, so its step number is one more: at five levels a step, index 5 is step 6
    // and reads "LV 30". If no special step follows, no tile is added.
    const StepRarity coming = LevelSteps()[later].rarity;
    if (coming == StepRarity::Plain) continue;
    // The number of the rarity is part of the asset's name, so reordering StepRarity would pick
    // other tiles.
    return AddSpecialTile(fmt::format("StepRewardBlocked{}", static_cast<int>(coming)),
                          fmt::format("LV {}", LevelOfStep(later + 1)));
  }
}

void StatusLevelProgressionController::AddSpecialTile(std::string_view name, std::string_view value) const {
  const auto tile =
      AssetBundlesManager::Instantiate("status_ui_steprewards", name, _stepRewardsPanel, kSpecialTilePosition);
  // All special tiles get the same name, whichever asset they came from, so that SetStepRewards
  // can find and remove them.
  tile->SetName(kSpecialTile);
  tile->Child<Text>("Value")->SetText(value);
}

void StatusLevelProgressionController::GetReward() {
  // The number sent is the count of steps already claimed, which is the zero-based index of the
  // one asked for.
  NetworkManager::ServerRequest(kClaimPath, {_lastStepClaimed},
                                Bind(this, &StatusLevelProgressionController::GetRewardCallback));
}

// Everything is kept before anything is drawn, so that a reply whose screen has gone keeps the whole step.
void StatusLevelProgressionController::GetRewardCallback() {
  // The local keeps the index of the step just won while the field moves on to the new count: from
  // 3, claimed is 3 and the field is 4.
  const int claimed = _lastStepClaimed++;
  const rules::LevelStep& step = LevelSteps().at(claimed);
  for (const auto& [code, amount] : step.rewards) GameManagerScript::UpdateCurrency(code, amount);
  // Read before the new life is saved, because the animation starts from the former count.
  const int lives = save::Lives();
  if (step.rarity == StepRarity::Life) GameSaveManager::SaveKeyToFile(keys::kLives, lives + 1);
  if (step.rarity == StepRarity::LunchboxSlot) {
    GameSaveManager::SaveKeyToFile(keys::kLunchboxSlots, save::LunchboxSlots() + 1);
  }
  save::SetClaimedSteps(rules::ladder::kStatusLevel, _lastStepClaimed);
  // The notification is filed under the level of the step, as text: step 4 is "20" at five levels
  // a step.
  AlertsNotificationManager::RemoveNotification(badge::kStatusLvSteps, std::to_string(LevelOfStep(_lastStepClaimed)));
  // One sync after the last write covers the lives, the slots and the claimed count together.
  GameSaveManager::SyncFile();

  StatusBar::RefreshBadges();
  QuickMenuController::RefreshBadges();
  int place = 0;
  for (const auto& [code, amount] : step.rewards) {
    // The tiles still show the claimed step here, in the same order as its rewards, so each
    // animation starts from its own tile. The redraw at the end refills them.
    MoveToRewardAnimation::InitAnim(code, amount, _stepRewardsPanel->ChildAt(place++)->WorldPosition());
  }
  if (step.rarity == StepRarity::Life) ShowUnlockedLife(lives);
  SetProgressionPanel();
}

void StatusLevelProgressionController::ShowUnlockedLife(int formerLives) const {
  OpenPopup<StatusUnlockLifeAnimation>(StatusUnlockLifeAnimation::kBundle, "LivesUnlockAnimPanel")
      ->StartUnlockAnimation(formerLives);
  // The new count is already saved, so the lives panel of the status screen shows the extra life
  // straight away.
  _status->SetLivesPanel();
}

}  // namespace brisquel

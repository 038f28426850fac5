/*
 * Runs the daily task panel: it reads games count and progress from the save, draws the reward
 * buttons, and pays a claim once the server has replied. The counter _claimableStep drives the
 * whole panel: steps below it are claimed, and the one it names is on offer if CanClaim agrees.
 * ClaimReward moves the counter on, saves, pays, updates the alerts and draws again.
 */
#include "home/daily/DailyTaskController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/StatusBar.h"
#include "core/link/NetworkManager.h"
#include "core/rewards/ClaimedRewardAnimation.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/Amounts.h"
#include "rules/HomeRewards.h"

namespace brisquel {
namespace {

using rules::kDailyTaskBonusStep;
using rules::kDailyTaskSteps;

constexpr char kClaimPath[] = "/api/dailyTask/getDailyTaskRewards.php?pValue=";
constexpr char kStepMember[] = "step";
constexpr char kDaysMember[] = "totalDays";

// One row of the reward table, which is keyed by the step number as text. Each construction looks
// the row up again.
struct TaskStep {
  explicit TaskStep(int step) : entry(GeneralInfo::Table("dailytaskrewards")[std::to_string(step)]) {}

  std::string RewardCode() const { return entry["rewardCode"].Text(); }
  int RewardValue() const { return entry["rewardValue"].Int(); }
  int GamesNeeded() const { return entry["gamesNeeded"].Int(); }

  Json entry;
};

}  // namespace

void DailyTaskController::Awake() {
  FindParts();
  const Json task = GameSaveManager::LoadJson(keys::kDailyTask);
  _gamesCount = task["gamesCount"].Int();
  _claimableStep = task[kStepMember].Int();
  _totalDaysCompleted = task[kDaysMember].Int();

  // SetReward finds the inner nodes of a button, so it has to run for each of them before Draw
  // marks any as claimed or claimable.
  for (int step = 0; step <= kDailyTaskBonusStep; ++step) {
    const auto button = RewardButton(step);
    button->SetReward(TaskStep(step).RewardCode());
    // The buttons share one handler, which claims _claimableStep whichever of them was tapped.
    // Draw therefore offers only the button of that step.
    button->Get<Button>()->OnClick(this, &DailyTaskController::RequestClaim);
    if (step < kDailyTaskSteps) button->Child<Text>("Amount")->SetText(ShortAmount(TaskStep(step).RewardValue()));
  }
  Draw();
  _backButton->OnClick(this, &Component::Hide);
}

void DailyTaskController::FindParts() {
  _bonusRewardButton = Child<DailyTaskRewardButton>("BonusReward");
  _daysCompletedText = Child<Text>("DaysCompleted");
  _rewardsPanel = Child("Steps");
  _currentTaskText = Child<Text>("CurrentDay/Task");
  _currentTaskStepText = Child<Text>("CurrentDay/Bar/Label");
  _currentTaskBar = Child<Image>("CurrentDay/Bar/Fill");
  _currentDayPanel = Child("CurrentDay");
  _refreshPanel = Child("Refresh");
  _newTaskInText = Child<Text>("NewTaskIn");
  _backButton = Child<Button>("Close");
}

Handle<DailyTaskRewardButton> DailyTaskController::RewardButton(int step) const {
  if (step == kDailyTaskBonusStep) return _bonusRewardButton;
  return _rewardsPanel->ChildAt<DailyTaskRewardButton>(step);
}

bool DailyTaskController::CanClaim() const {
  // Past the plain steps only the bonus is left, and it needs enough completed days. Once the
  // bonus is claimed too, the counter lies beyond both cases and the answer is no.
  if (_claimableStep < kDailyTaskSteps) return _gamesCount >= TaskStep(_claimableStep).GamesNeeded();
  return _claimableStep == kDailyTaskBonusStep && _totalDaysCompleted >= rules::kDailyTaskBonusDays;
}

void DailyTaskController::Draw() const {
  for (int step = 0; step < _claimableStep; ++step) RewardButton(step)->SetRewardClaimed();
  if (CanClaim()) RewardButton(_claimableStep)->SetRewardClaimable();
  _daysCompletedText->SetText(fmt::format("completed days: {}", _totalDaysCompleted));
  const auto days = Child("Days");
  for (int day = 0; day < days->ChildCount(); ++day) {
    days->ChildAt(day)->Child("Done")->SetShown(day < _totalDaysCompleted);
  }

  const bool isDayDone = _claimableStep >= kDailyTaskSteps;
  _currentDayPanel->SetShown(!isDayDone);
  _refreshPanel->SetShown(isDayDone);
  isDayDone ? DrawTimeToNewTask() : DrawCurrentStep();
}

void DailyTaskController::DrawCurrentStep() const {
  const int needed = TaskStep(_claimableStep).GamesNeeded();
  _currentTaskText->SetText(fmt::format("daily task step {}", _claimableStep + 1));
  _currentTaskStepText->SetText(fmt::format("{}/{}", _gamesCount, needed));
  // The casts keep the fraction: 2 of 5 games fills 0.4 of the bar, where whole numbers would give
  // 0.
  _currentTaskBar->SetFillAmount(static_cast<float>(_gamesCount) / static_cast<float>(needed));
}

void DailyTaskController::DrawTimeToNewTask() const {
  _newTaskInText->SetText("DAILY TASK COMPLETED !\nNEW STEPS IN: " + GameManagerScript::TimeToDateChange());
}

void DailyTaskController::RequestClaim() {
  NetworkManager::ServerRequest(kClaimPath, {_claimableStep}, Bind(this, &DailyTaskController::ClaimReward));
}

// Everything is kept before anything is drawn, so that a reply whose screen has gone keeps the whole step.
void DailyTaskController::ClaimReward() {
  const int step = _claimableStep++;
  const bool isBonus = step == kDailyTaskBonusStep;
  // Claiming the last plain step completes the day: with four of them, claiming step 3 moves the
  // counter to 4 and adds a day. Claiming the bonus starts the days again from 0.
  if (_claimableStep == kDailyTaskSteps) ++_totalDaysCompleted;
  if (isBonus) _totalDaysCompleted = 0;
  SaveProgress();

  const std::string code = TaskStep(step).RewardCode();
  const int plain = TaskStep(step).RewardValue();
  // The bonus is paid just as the table gives it, while a plain step goes through
  // GetIncrementedValue first.
  const int amount = isBonus ? plain : GameManagerScript::GetIncrementedValue(code, plain);
  GameManagerScript::UpdateCurrency(code, amount);
  AlertsNotificationManager::RemoveNotification(badge::kDailyTask, std::to_string(step));
  // The games already counted may be enough for the next step too, or the day just completed may
  // unlock the bonus, so the alert moves on to that step.
  if (CanClaim()) AlertsNotificationManager::AddNotification(badge::kDailyTask, std::to_string(_claimableStep));

  StatusBar::RefreshBadges();
  ClaimedRewardAnimation::Open(ClaimedRewardAnimation::kCurrency, code, amount);
  Draw();
}

void DailyTaskController::SaveProgress() const {
  // Loading the record and setting two members leaves the others, such as gamesCount, as they were
  // saved.
  Json task = GameSaveManager::LoadJson(keys::kDailyTask);
  task.Set(kStepMember, _claimableStep);
  task.Set(kDaysMember, _totalDaysCompleted);
  GameSaveManager::SaveJson(keys::kDailyTask, task);
}

}  // namespace brisquel

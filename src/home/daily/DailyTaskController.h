#pragma once

#include "home/daily/DailyTaskRewardButton.h"

namespace brisquel {

class Button;
class Image;
class Text;

// The daily task: four rewards for levels won today, and a bonus for seven completed days.
class DailyTaskController final : public Component {
 private:
  void Awake() override;
  Handle<DailyTaskRewardButton> RewardButton(int step) const;
  bool CanClaim() const;
  void Draw() const;
  void DrawCurrentStep() const;
  void DrawTimeToNewTask() const;
  void RequestClaim();
  void ClaimReward();
  void SaveProgress() const;
  void FindParts();

  Handle<DailyTaskRewardButton> _bonusRewardButton;
  Handle<Text> _daysCompletedText;
  Handle<Node> _rewardsPanel;
  Handle<Text> _currentTaskText;
  Handle<Text> _currentTaskStepText;
  Handle<Image> _currentTaskBar;
  Handle<Node> _currentDayPanel;
  Handle<Node> _refreshPanel;
  Handle<Text> _newTaskInText;
  Handle<Button> _backButton;
  int _gamesCount = 0;
  // The next step to claim; the bonus is the last.
  int _claimableStep = 0;
  int _totalDaysCompleted = 0;
};

}  // namespace brisquel

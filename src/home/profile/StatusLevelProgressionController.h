#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisquel {

class Image;
class StatusController;
class StatusRewardButton;

// A bar of ten player levels with the medals of its two steps, and the rewards of the step that is next to be claimed.
class StatusLevelProgressionController final : public Component {
 public:
  void GetReward();

 private:
  static constexpr int kStepsOnBar = 2;

  void Awake() override;
  void SetProgressionPanel();
  void SetStepMedal(const StatusRewardButton& medal, int step) const;
  void ScaleLevelBar(float fill) const;
  void SetStepRewards() const;
  void SetSpecialReward() const;
  void AddSpecialTile(std::string_view name, std::string_view value) const;
  void GetRewardCallback();
  void ShowUnlockedLife(int formerLives) const;

  Handle<Node> _currentLevelMedal;
  std::array<Handle<StatusRewardButton>, kStepsOnBar> _rewardsMedalsButtons;
  Handle<Image> _levelBarImage;
  Handle<Node> _stepRewardsPanel;
  int _lastStepClaimed = 0;
  int _lastStepUnlocked = 0;
  int _capStepUnlocked = 0;
  Handle<StatusController> _status;
};

}  // namespace brisquel

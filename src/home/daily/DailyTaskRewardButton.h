#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The look of one reward of the daily task.
class DailyTaskRewardButton final : public Component {
 public:
  enum class State { Waiting, Claimable, Claimed };

  void SetReward(std::string_view rewardCode) const;
  void SetState(State state) const;
};

}  // namespace brisquel

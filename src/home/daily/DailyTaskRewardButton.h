#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The look of one reward of the daily task.
class DailyTaskRewardButton final : public Component {
 public:
  // It starts out waiting: neither claimable nor claimed.
  void SetReward(std::string_view rewardCode);
  void SetRewardClaimable() const { Offer(true); }
  void SetRewardClaimed() const;

 private:
  void Offer(bool claimable) const;

  Handle<Node> _claimedImage;
  Handle<Node> _claimableEffect;
  Handle<Node> _claimableAlert;
};

}  // namespace brisquel

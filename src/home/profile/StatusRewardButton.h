#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// The medal of one level step. It glows once its level is reached, and takes a tap when it is next to be claimed.
class StatusRewardButton final : public Component {
 public:
  void SetRewardLocked() const { SetLook(false, false); }
  void SetRewardUnlocked() const { SetLook(true, false); }
  void SetRewardAvailable() const { SetLook(true, true); }

 private:
  void Awake() override;
  void SetLook(bool glows, bool isClaimable) const;
  void GetReward() const;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace brisquel {

// One of the two gifts on a star bar.
class WorldsProgressionRewardButton final : public Component {
 public:
  // Rarity 0 is the look of a claimed gift.
  void SetRarity(int rarity) const;
  // A gift that waits behind another shines, but cannot be taken yet.
  void SetRewardUnlocked(bool isNext) const { SetState(true, isNext); }
  void SetRewardLocked() const { SetState(false, false); }

 private:
  void Awake() override;
  void OpenGift() const;
  void SetState(bool shines, bool usable) const;

  Handle<Node> _effect;
  Handle<Node> _claimablePopup;
};

}  // namespace brisquel

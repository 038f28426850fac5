#pragma once

#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"

namespace brisquel {

// Collects the points of bought capsules, and pays three rewards for them.
class ItemsBar final : public Component {
 public:
  // How full the segment that leads to that reward is drawn while it is being filled.
  static float SegmentFill(int reward, int points);

  void LoadItemsBar() const;

 private:
  void Awake() override;
  void ClaimBarReward(int reward);
  void ClaimBarRewardCallback(int reward) const;

  Handle<Node> _itemsRewardBars;
  Handle<Node> _itemsRewardButtons;
  Handle<Text> _itemsBarText;
};

}  // namespace brisquel

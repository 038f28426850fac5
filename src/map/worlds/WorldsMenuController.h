#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace brisquel {

// The scene "WorldsMenu": the worlds, and the three giant gifts for the stars of them all.
class WorldsMenuController final : public Component {
 private:
  void Awake() override;
  void LoadWorlds() const;
  void LoadGiantRewards() const;
  void GetGiantReward(int buttonNum);
  void GetGiantRewardCallback(int buttonNum) const;

  // A child for each world, which says where it floats.
  Handle<Node> _worldsPanel;
  Handle<Node> _giantRewardsButtons;
};

}  // namespace brisquel

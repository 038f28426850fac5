#pragma once

#include "engine/scene/Component.h"
#include "shop/summons/CrackleReward.h"

namespace brisquel {

// The reward that the reveal has just uncovered: a power's card, or an icon with a count.
class CrackleRewardView final : public Component {
 public:
  static constexpr char kBundle[] = "crackle_ui_reveal";

  static Handle<CrackleRewardView> Create(const CrackleReward& reward, const Handle<Node>& parent);

  // For a power that has all its stars.
  void TurnIntoInfusions(const CrackleReward& reward) const;

 private:
  void FillIcon(const CrackleReward& reward) const;
  void FillCard(const CrackleReward& reward) const;
};

}  // namespace brisquel

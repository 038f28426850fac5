#pragma once

#include "engine/scene/Component.h"
#include "shop/summons/reveal/CrackleHandOver.h"

namespace brisquel {

// All the rewards of a summon at once. It builds itself when it is first shown.
class CrackleResultPanelController final : public Component {
 public:
  void SetResult(CrackleHandOver summon) { _summon = std::move(summon); }

 private:
  void Awake() override;
  bool HasBanner() const { return !_summon.bannerCode.value_or("").empty(); }
  int RewardCount() const { return static_cast<int>(_summon.rewards.size()); }
  void SetResultBG() const;
  void ShowResult() const;
  void ShowLoneReward(const CrackleReward& reward) const;
  Handle<Node> AddCell(const CrackleReward& reward, Vec2 position) const;
  void SetSpecialRewards(const CrackleReward& reward) const;
  void SetSpecialBar() const;
  void CloseResultPanel() const;

  CrackleHandOver _summon;
};

}  // namespace brisquel

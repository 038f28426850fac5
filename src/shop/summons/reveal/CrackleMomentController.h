#pragma once

#include "shop/summons/reveal/CrackleHandOver.h"
#include "shop/summons/reveal/CrackleRewardView.h"

namespace brisquel {

// The reveal: each reward flies out of the magic bag in an orb, and the results follow the last. It changes no save.
class CrackleMomentController final : public Component {
 public:
  static constexpr char kScene[] = "CrackleMomentMenu";

  // Call it before loading the scene. With an empty banner code the results show no bar, and their button is left to
  // the caller; with none at all the scene stays idle.
  static void SetCrackleAnimation(std::optional<std::string> bannerCode, std::vector<CrackleReward> crackleRewards,
                                  bool crystalBonus, bool crackleItemUsed);

 private:
  void Awake() override;
  void EnableTapEffect() const;
  void StartRewardsPull();

  void StartRewardPull();
  Routine ShowOrbThenReward(int orbRarity, bool showOpAlert);
  void SetCurrentReward();
  void EndRewardPull();

  void StartNextRewardPull();
  Routine DarkMaskAnim();
  void SkipAnimation();
  void ResetDefaultsForNextPull();
  void ShowResults();

  const CrackleReward& CurrentReward() const { return _summon.rewards.at(_currentReward); }

  CrackleHandOver _summon;
  Handle<Node> _rewardOrb;
  Handle<CrackleRewardView> _rewardImage;
  size_t _currentReward = 0;
  bool _isPulling = false;
};

}  // namespace brisquel

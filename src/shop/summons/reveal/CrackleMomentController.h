#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "shop/summons/reveal/CrackleHandOver.h"
#include "shop/summons/reveal/CrackleResultPanelController.h"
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
  // The parts of the scene, taken as it wakes, so that a routine or a tap reaches only its own screen.
  struct Parts {
    Handle<Node> tapEffect, omegaAlert, orbTrail, nextButton, nextPrompt, skipButton;
    Handle<Node> revealedRewardPanel, animationPanel, rewardEffects;
    Handle<Image> spaceBackground;
    Handle<Animator> magicBag, magicBagShadow, magicPillow, movingPanel, screenEffects;
    std::array<Handle<Animator>, 2> backgrounds;
    Handle<CrackleResultPanelController> resultPanel;
  };

  void Awake() override;
  void FindParts();
  void PlayOnBackgrounds(std::string_view state) const;
  void LightSpace(bool lit) const;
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
  Parts _parts;
  Handle<Node> _rewardOrb;
  Handle<CrackleRewardView> _rewardImage;
  size_t _currentReward = 0;
  bool _isPulling = false;
};

}  // namespace brisquel

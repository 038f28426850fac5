/*
 * Plays the build-up for a power that gains a star, then hands over to the ending it shares
 * through UpgradeAnimation. Create() puts the component on a new node under the card, and
 * InitAnimation() must follow, because only that sets the shared state and starts Sequence().
 */
#include "team/results/MyTeamEvolutionAnimation.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/rewards/AvatarUnlockedPanelController.h"
#include "data/GeneralInfo.h"

namespace brisquel {
namespace {

constexpr float kUntilSecondEffect = 0.67f;
constexpr float kBothEffects = 0.45f;
constexpr float kUntilOrb = 0.4f;
constexpr float kOrbSwells = 1.5f;

}  // namespace

Handle<MyTeamEvolutionAnimation> MyTeamEvolutionAnimation::Create(const Handle<Node>& card) {
  return AssetBundlesManager::Instantiate("myteam_anim_evolution", "EvolutionAnimation", card)
      ->Add<MyTeamEvolutionAnimation>();
}

void MyTeamEvolutionAnimation::InitAnimation(Handle<MyTeamPowerInfoPanelController> controller, std::string powerCode,
                                             int powerStars, int powerClass, bool showAvatarUnlocked) {
  // An evolution leaves the class alone, so the picture before the flash is of the same class as
  // the one after it.
  Begin(std::move(controller), std::move(powerCode), powerClass, "PowerEvolutionSFX");
  StartRoutine(Sequence(powerStars, powerClass, showAvatarUnlocked));
}

Routine MyTeamEvolutionAnimation::Sequence(int powerStars, int powerClass, bool showAvatarUnlocked) {
  PlayPicture("PowerShrinkAnim");
  co_await Seconds(kUntilSecondEffect);
  Child("Effect2")->Show();
  co_await Seconds(kBothEffects);
  Child("Effect1")->Hide();
  co_await Seconds(kUntilOrb);
  Child("PowerOrb")->Show();
  co_await Seconds(kOrbSwells);
  // The flash starts 3.02 seconds in: 0.67 + 0.45 + 0.4 + 1.5.
  co_await Reveal(powerClass, powerStars);
  co_await Celebrate();
  if (showAvatarUnlocked) AvatarUnlockedPanelController::Open({GeneralInfo::GetPowerProfileAvatar(PowerCode(), true)});
}

}  // namespace brisquel

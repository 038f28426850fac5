/*
 * Plays a summon's rewards one at a time and then opens the result panel. The summon arrives
 * through a shared hand-over written before the scene loads, and Awake copies it. A tap on the bag
 * starts the first pull; ShowOrbThenReward runs its timed steps and ends in EndRewardPull, after
 * which the next tap fades the screen, clears it and moves the index on. Skipping leaves that loop
 * at any point and goes straight to the results. The flag _isPulling decides what a tap on the
 * next button means.
 */
#include "shop/summons/reveal/CrackleMomentController.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/rewards/AvatarUnlockedPanelController.h"
#include "data/GeneralInfo.h"
#include "engine/animation/Animator.h"
#include "engine/base/Shared.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "shop/summons/reveal/CrackleResultPanelController.h"

namespace brisquel {
namespace {

// Seconds. The clips of the bundle and the orbs' sounds keep time with these.
constexpr float kBeforeTapEffect = 1;
constexpr float kOmegaAlertHold = 1.733f;
constexpr float kBagSquash = 0.1f;
constexpr float kOrbLeap = 0.15f;
constexpr float kOrbFlight = 1.3f;
constexpr float kWhiteFlash = 0.4166f;
constexpr float kItemHold = 0.1167f;
constexpr float kPowerHold = 1.05f;
constexpr float kFadeOut = 0.26f;
constexpr float kFadeIn = 0.12f;

constexpr float kFastForward = 4;
constexpr float kOrbVolume = 0.75f;

}  // namespace

void CrackleMomentController::SetCrackleAnimation(std::optional<std::string> bannerCode,
                                                  std::vector<CrackleReward> crackleRewards, bool crystalBonus,
                                                  bool crackleItemUsed) {
  // Replaces the whole shared value, so nothing of an earlier summon is left in it.
  Shared<CrackleHandOver>() = {std::move(bannerCode), std::move(crackleRewards), crystalBonus, crackleItemUsed};
}

void CrackleMomentController::Awake() {
  GameManagerScript::Instance()._gameState = GameState::CrackleMomentMenu;
  MusicManager::PlayMusic("CrackleMomentST");
  _summon = Shared<CrackleHandOver>();
  // Tests for an absent code, not an empty one: the tutorial's empty string goes on and plays. On
  // the early return no part has been found and no button wired.
  if (!_summon.bannerCode) return;

  FindParts();
  Scenes::Child<Button>("OpenBagButton")->OnClick(this, &CrackleMomentController::StartRewardsPull);
  _parts.nextButton->Get<Button>()->OnClick(this, &CrackleMomentController::StartNextRewardPull);
  _parts.skipButton->Get<Button>()->OnClick(this, &CrackleMomentController::SkipAnimation);
  After(kBeforeTapEffect, [this] { EnableTapEffect(); });
}

void CrackleMomentController::FindParts() {
  _parts = {.tapEffect = Scenes::Child("TapEffectPanel"),
            .omegaAlert = Scenes::Child("OmegaAlert"),
            .orbTrail = Scenes::Child("OrbMovementEffect"),
            .nextButton = Scenes::Child("NextRewardButton"),
            .nextPrompt = Scenes::Child("NextPrompt"),
            .skipButton = Scenes::Child("SkipButton"),
            .revealedRewardPanel = Scenes::Child("RevealedRewardPanel"),
            .animationPanel = Scenes::Child("AnimationPanel"),
            .rewardEffects = Scenes::Child("RewardPanelEffectsPanel"),
            .spaceBackground = Scenes::Child<Image>("SpaceBackground"),
            .magicBag = Scenes::Child<Animator>("MagicBag"),
            .magicBagShadow = Scenes::Child<Animator>("MagicBagShadow"),
            .magicPillow = Scenes::Child<Animator>("MagicPillow"),
            .movingPanel = Scenes::Child<Animator>("MovingPanel"),
            .screenEffects = Scenes::Child<Animator>("ScreenEffects"),
            .backgrounds = {Scenes::Child<Animator>("Background1"), Scenes::Child<Animator>("Background2")},
            .resultPanel = Scenes::Child<CrackleResultPanelController>("CrackleResultPanel")};
}

void CrackleMomentController::PlayOnBackgrounds(std::string_view state) const {
  for (const auto& background : _parts.backgrounds) background->Play(state);
}

void CrackleMomentController::LightSpace(bool lit) const {
  _parts.spaceBackground->SetColor(lit ? kWhite : kBlack);
  _parts.rewardEffects->SetShown(lit);
}

void CrackleMomentController::EnableTapEffect() const {
  _parts.tapEffect->Show();
}

void CrackleMomentController::StartRewardsPull() {
  _parts.tapEffect->Hide();
  _parts.skipButton->Show();
  StartRewardPull();
}

void CrackleMomentController::StartRewardPull() {
  // Set before the routine starts, so that a tap during the pull is taken as a wish to hurry and
  // not as a call for the next reward.
  _isPulling = true;
  _parts.nextButton->Show();

  // The lookup uses at(), which throws outside the list, so opening the bag needs at least one
  // reward.
  const CrackleReward& reward = CurrentReward();
  // Guaranteed powers are announced like items, with the generic sound and no alert, even when
  // they are Op.
  const bool isLuckyPower = reward._isPower && !reward._guaranteed;
  const char* sound = !isLuckyPower ? "GenericOrbSFX" : reward.IsOpPower() ? "OPOrbSFX" : "SPOrbSFX";
  StartRoutine(ShowOrbThenReward(reward._rewardOrbRarity, isLuckyPower && reward.IsOpPower()));
  MusicManager::PlayBundleEffect("ui_sfx_crackle", sound, kOrbVolume);
}

Routine CrackleMomentController::ShowOrbThenReward(int orbRarity, bool showOpAlert) {
  if (showOpAlert) {
    _parts.omegaAlert->Show();
    co_await Seconds(kOmegaAlertHold);
    _parts.omegaAlert->Hide();
  }
  _parts.magicBag->Play("MagicBagTapAnim");
  _parts.magicBagShadow->Play("MagicBagShadowTapAnim");
  _parts.magicPillow->Play("MagicPillowTapAnim");
  co_await Seconds(kBagSquash);

  // The orb's rarity is part of the asset's name: 2 loads "RewardOrb2".
  _rewardOrb = AssetBundlesManager::Instantiate(CrackleRewardView::kBundle, "RewardOrb" + std::to_string(orbRarity));
  co_await Seconds(kOrbLeap);

  PlayOnBackgrounds("BGDarkFadeAnim");
  _parts.orbTrail->Show();
  _parts.movingPanel->Play("MovingPanelMoveAnim");
  co_await Seconds(kOrbFlight);

  _parts.screenEffects->Play("ScreenEffectWhiteFlashAnim");
  co_await Seconds(kWhiteFlash);

  // The swap from orb to reward waits for the white flash to run its 0.4166 seconds.
  LightSpace(true);
  _parts.orbTrail->Hide();
  SetCurrentReward();
  // The hold delays EndRewardPull, and with it the prompt and the next tap; a power is held about
  // nine times as long as an item.
  co_await Seconds(CurrentReward()._isPower ? kPowerHold : kItemHold);
  EndRewardPull();
}

void CrackleMomentController::SetCurrentReward() {
  _rewardOrb->Destroy();
  _rewardImage = CrackleRewardView::Create(CurrentReward(), _parts.revealedRewardPanel);
}

void CrackleMomentController::EndRewardPull() {
  // An item's pull may have been sped up, so normal speed comes back before the conversion or the
  // avatar panel starts.
  Time::SetScale(1);
  _isPulling = false;
  _parts.nextPrompt->Show();

  const CrackleReward& reward = CurrentReward();
  // A maxed power turns into infusions and ends here, without the avatar check below.
  if (reward.IsMaxedPower()) return _rewardImage->TurnIntoInfusions(reward);
  if (!reward._isNewPower) return;
  const std::string avatar = GeneralInfo::GetPowerProfileAvatar(reward._rewardCode, false);
  if (!avatar.empty()) AvatarUnlockedPanelController::Open({avatar});
}

void CrackleMomentController::StartNextRewardPull() {
  if (_isPulling) {
    // A power is never hurried.
    if (!CurrentReward()._isPower) Time::SetScale(kFastForward);
    return;
  }
  // Hidden before the fade starts, so that a second tap can't run another fade and move the index
  // on twice. StartRewardPull shows it again.
  _parts.nextButton->Hide();
  StartRoutine(DarkMaskAnim());
}

Routine CrackleMomentController::DarkMaskAnim() {
  _parts.screenEffects->Play("ScreenEffectRewardsFadeAnim");
  co_await Seconds(kFadeOut);
  // Clears the old reward only once the fade has had its 0.26 seconds.
  ResetDefaultsForNextPull();
  // The index moves on before the test: after the last of 10 rewards it goes from 9 to 10, which
  // equals the size, and the results open.
  if (++_currentReward == _summon.rewards.size()) co_return ShowResults();
  co_await Seconds(kFadeIn);
  StartRewardPull();
}

void CrackleMomentController::SkipAnimation() {
  // The reset darkens the space and ShowResults lights it again, so the order of these two calls
  // matters.
  ResetDefaultsForNextPull();
  ShowResults();
}

void CrackleMomentController::ResetDefaultsForNextPull() {
  // A skip can come while an item is hurried, and the results must not run at four times the
  // speed.
  Time::SetScale(1);
  LightSpace(false);
  _parts.nextPrompt->Hide();
  PlayOnBackgrounds("BGIdleAnim");
  _parts.movingPanel->Play("MovingPanelIdleAnim");
  // A skip during the first pull finds no reward created yet.
  if (_rewardImage) _rewardImage->DestroyNode();
}

void CrackleMomentController::ShowResults() {
  // After a skip a pull may still be waiting on a timer; left running, it would reveal its reward
  // behind the results. When the fade routine itself calls this, it has no steps left.
  StopAllRoutines();
  if (_rewardOrb) _rewardOrb->Destroy();
  LightSpace(true);
  _parts.animationPanel->Hide();

  // The panel builds itself from the summon as it is first shown, so the summon has to be set
  // before Show.
  _parts.resultPanel->SetResult(_summon);
  _parts.resultPanel->Show();
}

}  // namespace brisquel

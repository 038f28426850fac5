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

constexpr char kTapEffect[] = "TapEffectPanel";
constexpr char kOmegaAlert[] = "OmegaAlert";
constexpr char kMovingPanel[] = "MovingPanel";
constexpr char kOrbTrail[] = "OrbMovementEffect";
constexpr char kScreenEffects[] = "ScreenEffects";
constexpr char kNextButton[] = "NextRewardButton";
constexpr char kNextPrompt[] = "NextPrompt";
constexpr char kSkipButton[] = "SkipButton";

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

void Play(std::string_view node, std::string_view state) {
  Scenes::Child<Animator>(node)->Play(state);
}

void PlayOnBackgrounds(std::string_view state) {
  for (const char* background : {"Background1", "Background2"}) Play(background, state);
}

void LightSpace(bool lit) {
  Scenes::Child<Image>("SpaceBackground")->SetColor(lit ? kWhite : kBlack);
  Scenes::Child("RewardPanelEffectsPanel")->SetShown(lit);
}

}  // namespace

void CrackleMomentController::SetCrackleAnimation(std::optional<std::string> bannerCode,
                                                  std::vector<CrackleReward> crackleRewards, bool crystalBonus,
                                                  bool crackleItemUsed) {
  Shared<CrackleHandOver>() = {std::move(bannerCode), std::move(crackleRewards), crystalBonus, crackleItemUsed};
}

void CrackleMomentController::Awake() {
  GameManagerScript::Instance()._gameState = GameState::CrackleMomentMenu;
  MusicManager::PlayMusic("CrackleMomentST");
  _summon = Shared<CrackleHandOver>();
  if (!_summon.bannerCode) return;

  Scenes::Child<Button>("OpenBagButton")->OnClick(this, &CrackleMomentController::StartRewardsPull);
  Scenes::Child<Button>(kNextButton)->OnClick(this, &CrackleMomentController::StartNextRewardPull);
  Scenes::Child<Button>(kSkipButton)->OnClick(this, &CrackleMomentController::SkipAnimation);
  After(kBeforeTapEffect, [this] { EnableTapEffect(); });
}

void CrackleMomentController::EnableTapEffect() const {
  Scenes::Child(kTapEffect)->Show();
}

void CrackleMomentController::StartRewardsPull() {
  Scenes::Child(kTapEffect)->Hide();
  Scenes::Child(kSkipButton)->Show();
  StartRewardPull();
}

void CrackleMomentController::StartRewardPull() {
  _isPulling = true;
  Scenes::Child(kNextButton)->Show();

  const CrackleReward& reward = CurrentReward();
  const bool isLuckyPower = reward._isPower && !reward._guaranteed;
  const char* sound = !isLuckyPower ? "GenericOrbSFX" : reward.IsOpPower() ? "OPOrbSFX" : "SPOrbSFX";
  StartRoutine(ShowOrbThenReward(reward._rewardOrbRarity, isLuckyPower && reward.IsOpPower()));
  MusicManager::PlayBundleEffect("ui_sfx_crackle", sound, kOrbVolume);
}

Routine CrackleMomentController::ShowOrbThenReward(int orbRarity, bool showOpAlert) {
  if (showOpAlert) {
    Scenes::Child(kOmegaAlert)->Show();
    co_await Seconds(kOmegaAlertHold);
    Scenes::Child(kOmegaAlert)->Hide();
  }
  Play("MagicBag", "MagicBagTapAnim");
  Play("MagicBagShadow", "MagicBagShadowTapAnim");
  Play("MagicPillow", "MagicPillowTapAnim");
  co_await Seconds(kBagSquash);

  _rewardOrb = AssetBundlesManager::Instantiate(CrackleRewardView::kBundle, "RewardOrb" + std::to_string(orbRarity));
  co_await Seconds(kOrbLeap);

  PlayOnBackgrounds("BGDarkFadeAnim");
  Scenes::Child(kOrbTrail)->Show();
  Play(kMovingPanel, "MovingPanelMoveAnim");
  co_await Seconds(kOrbFlight);

  Play(kScreenEffects, "ScreenEffectWhiteFlashAnim");
  co_await Seconds(kWhiteFlash);

  LightSpace(true);
  Scenes::Child(kOrbTrail)->Hide();
  SetCurrentReward();
  co_await Seconds(CurrentReward()._isPower ? kPowerHold : kItemHold);
  EndRewardPull();
}

void CrackleMomentController::SetCurrentReward() {
  _rewardOrb->Destroy();
  _rewardImage = CrackleRewardView::Create(CurrentReward(), Scenes::Child("RevealedRewardPanel"));
}

void CrackleMomentController::EndRewardPull() {
  Time::SetScale(1);
  _isPulling = false;
  Scenes::Child(kNextPrompt)->Show();

  const CrackleReward& reward = CurrentReward();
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
  Scenes::Child(kNextButton)->Hide();
  StartRoutine(DarkMaskAnim());
}

Routine CrackleMomentController::DarkMaskAnim() {
  Play(kScreenEffects, "ScreenEffectRewardsFadeAnim");
  co_await Seconds(kFadeOut);
  ResetDefaultsForNextPull();
  if (++_currentReward == _summon.rewards.size()) co_return ShowResults();
  co_await Seconds(kFadeIn);
  StartRewardPull();
}

void CrackleMomentController::SkipAnimation() {
  ResetDefaultsForNextPull();
  ShowResults();
}

void CrackleMomentController::ResetDefaultsForNextPull() {
  Time::SetScale(1);
  LightSpace(false);
  Scenes::Child(kNextPrompt)->Hide();
  PlayOnBackgrounds("BGIdleAnim");
  Play(kMovingPanel, "MovingPanelIdleAnim");
  if (_rewardImage) _rewardImage->DestroyNode();
}

void CrackleMomentController::ShowResults() {
  StopAllRoutines();
  if (_rewardOrb) _rewardOrb->Destroy();
  LightSpace(true);
  Scenes::Child("AnimationPanel")->Hide();

  const auto resultPanel = Scenes::Child<CrackleResultPanelController>("CrackleResultPanel");
  resultPanel->SetResult(_summon);
  resultPanel->Show();
}

}  // namespace brisquel

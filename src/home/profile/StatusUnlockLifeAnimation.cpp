/*
 * Plays the unlocking of one life as a timed routine: the former count, the breaking of the chains
 * and the block, then one life more. It only draws, and takes the former count from its caller
 * without reading the save.
 */
#include "home/profile/StatusUnlockLifeAnimation.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "home/profile/LivesPanel.h"

namespace brisquel {
namespace {

// A sound and the wait before it, counted from the sound before.
struct Blow {
  float after;
  const char* sound;
};

// Seconds. The clips "ChainsBreak" and "BlockBreak" keep the same time.
constexpr float kBeforeLives = 1;
constexpr float kBeforeChains = 0.5f;
// The waits add up, so the sounds come 0.366, 0.532 and 1.166 seconds after the chains start to
// break.
constexpr Blow kBlows[] = {{0.366f, "ChainCutSFX"}, {0.166f, "ChainCutSFX"}, {0.634f, "LockBreakSFX"}};
// Counted from the last sound, so the block breaks 2.3 seconds after the chains clip starts.
constexpr float kBeforeBlockBreaks = 1.134f;
constexpr float kBeforeCheer = 0.583f;
constexpr float kBeforeNewLife = 0.5f;

}  // namespace

void StatusUnlockLifeAnimation::StartUnlockAnimation(int lives) {
  // Both handles must be set before the routine starts, as it uses them.
  _livesPanel = Child("Hearts");
  _lifeBlock = _livesPanel->Child("LifeBlock");
  Child<Text>("Count")->SetText(LivesText(lives));
  StartRoutine(UnlockAnim(lives));
}

Routine StatusUnlockLifeAnimation::UnlockAnim(int lives) {
  const auto chains = _lifeBlock->Child<Animator>("Chains");
  co_await Seconds(kBeforeLives);
  SetLives(lives);
  co_await Seconds(kBeforeChains);

  chains->Play("ChainsBreak");
  for (const Blow& blow : kBlows) {
    co_await Seconds(blow.after);
    MusicManager::PlayBundleEffect(kBundle, blow.sound);
  }
  co_await Seconds(kBeforeBlockBreaks);
  _lifeBlock->Get<Animator>()->Play("BlockBreak");
  co_await Seconds(kBeforeCheer);
  Child("Cheer")->Show();
  co_await Seconds(kBeforeNewLife);

  // Puts the block at the next empty slot before "Appear" plays. From 9 lives all ten hearts are
  // shown and the block is hidden.
  SetLives(lives + 1);
  _lifeBlock->Get<Animator>()->Play("Appear");
  chains->Stop();
  // The block now stands for the next life, so its broken chains get their picture back.
  chains->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBundle, "LockChainsImage"));
  Child("Prompt")->Show();
  Get<Button>()->SetInteractable(true);
  // Bound only at the end, so a tap cannot end the animation halfway.
  Get<Button>()->OnClick(this, &StatusUnlockLifeAnimation::EndAnimation);
}

void StatusUnlockLifeAnimation::SetLives(int lives) const {
  ShowLives(*_livesPanel, lives);
  Child<Text>("Count")->SetText(LivesText(lives));
}

}  // namespace brisquel

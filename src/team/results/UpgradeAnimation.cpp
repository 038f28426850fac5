/*
 * Runs the ending of both upgrade animations. A subclass calls Begin() first, plays its own
 * build-up, then awaits Reveal() and Celebrate() in that order. Only at the end of Celebrate()
 * does the result listen for a tap, which goes to EndAnimation() to refresh the card's panel and
 * fade out. The music paused in Begin() resumes there or, failing that, in OnDestroy().
 */
#include "team/results/UpgradeAnimation.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/audio/MusicManager.h"
#include "core/powers/PowerArt.h"
#include "core/powers/StarRow.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "team/results/ConfettiExplosionEffect.h"

namespace brisquel {
namespace {

// The sounds and the clips are made to these times.
constexpr float kFlashToResult = 0.585f;
constexpr float kResultToLanding = 0.215f;
constexpr float kLandingToConfetti = 0.635f;
constexpr float kBetweenStars = 0.25f;
constexpr float kClosingFade = 0.42f;

}  // namespace

void UpgradeAnimation::Awake() {
  _powerAnim = Child<Animator>("Power");
  _screenFlashEffect = Child<Animator>("ScreenFlash");
  _resultBG = Child("Result");
}

void UpgradeAnimation::Begin(Handle<MyTeamPowerInfoPanelController> controller, std::string powerCode, int shownClass,
                             std::string_view sound) {
  _controller = std::move(controller);
  _powerCode = std::move(powerCode);
  _powerAnim->Get<Image>()->SetSprite(PowerPicture(_powerCode, shownClass));
  // Decoded now, so that the flash does not stutter.
  Screen::Warm(_resultBG->Get<Image>()->GetSprite());
  AlertPopupManager::DestroyActiveTextPopup();
  MusicManager::PauseMusic();
  MusicManager::PlayEffect(sound);
}

void UpgradeAnimation::PlayPicture(std::string_view state) const {
  _powerAnim->Play(state);
}

Routine UpgradeAnimation::Reveal(int powerClass, int stars) {
  _screenFlashEffect->Show();
  co_await Seconds(kFlashToResult);
  // The names cover the build-ups of both subclasses, and hiding a part that is already hidden
  // does no harm.
  for (const char* buildUp : {"Backdrop", "Beams", "Effect1", "Effect2", "PowerOrb"}) Child(buildUp)->Hide();
  _resultBG->Show();
  Child<Text>("Result/Name")->SetText(GeneralInfo::GetPowerName(_powerCode, powerClass));
  _powerAnim->Get<Image>()->SetSprite(PowerPicture(_powerCode, powerClass));
  PlayPicture("PowerSlideDownAnim");
  // Started on its own rather than awaited, so the stars do not hold up the landing: they pop at
  // 0, 0.25 and 0.5 seconds, while the picture lands at 0.215.
  StartRoutine(ShowStars(stars));
  co_await Seconds(kResultToLanding);
  Child("Effect3")->Show();
}

Routine UpgradeAnimation::ShowStars(int stars) const {
  for (int star = 0; star < stars; ++star) {
    StarRow(Child("ResultStars")).Play(star, "PowerStarBumpAnim");
    co_await Seconds(kBetweenStars);
  }
}

Routine UpgradeAnimation::Celebrate() {
  co_await Seconds(kLandingToConfetti);
  Child("Effect4")->Show();
  ConfettiExplosionEffect::Create();
  // Hooked up last, so a tap cannot cut the reveal short.
  _resultBG->Get<Button>()->OnClick(this, &UpgradeAnimation::EndAnimation);
}

void UpgradeAnimation::EndAnimation() {
  // The node lives on for 0.42 seconds while it fades, and further taps in that time must not
  // repeat the steps below.
  if (std::exchange(_ended, true)) return;
  _controller->ReEnablePower();
  _controller->SetInfoPanel(_powerCode);
  MusicManager::ResumeMusic();
  _screenFlashEffect->Play("DarkFadeAnim");
  Get<Animator>()->Play("Leave");
  DestroyNode(kClosingFade);
}

// The scene may change before the last tap, and the next one plays the same tune.
void UpgradeAnimation::OnDestroy() {
  MusicManager::ResumeMusic();
}

}  // namespace brisquel

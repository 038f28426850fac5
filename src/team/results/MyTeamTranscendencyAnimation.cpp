/*
 * Plays the build-up for a power that gains a class: scrolls appear one by one in a ring, the old
 * picture shrinks as the orb swells, and the shared ending in UpgradeAnimation reveals the new
 * one. InitAnimation() must follow Create(), since it hands the base its state before it starts
 * Sequence().
 */
#include "team/results/MyTeamTranscendencyAnimation.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/rewards/RewardArt.h"
#include "engine/render/Image.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "myteam_anim_transcendency";
constexpr float kUntilFirstScroll = 0.2f;
constexpr float kBetweenScrolls = 0.35f;
constexpr float kUntilOrb = 0.75f;
constexpr float kOrbSwells = 1.9f;
constexpr Vec2 kCircleCentre{0, 110};
constexpr float kCircleRadius = 400;
constexpr int kFullTurn = 360;
constexpr int kTop = 90;

}  // namespace

Handle<MyTeamTranscendencyAnimation> MyTeamTranscendencyAnimation::Create(const Handle<Node>& card) {
  return AssetBundlesManager::Instantiate(kBundle, "TranscendencyAnimation", card)->Add<MyTeamTranscendencyAnimation>();
}

void MyTeamTranscendencyAnimation::InitAnimation(Handle<MyTeamPowerInfoPanelController> controller,
                                                 std::string powerCode, int powerClass, std::string scrollCode,
                                                 int scrollsNeeded) {
  // The picture starts out as the class before the new one; Reveal() swaps it behind the flash.
  Begin(std::move(controller), std::move(powerCode), powerClass - 1, "PowerTranscendencySFX");
  StartRoutine(Sequence(powerClass, std::move(scrollCode), scrollsNeeded));
}

Routine MyTeamTranscendencyAnimation::Sequence(int powerClass, std::string scrollCode, int scrollsNeeded) {
  PlayPicture("PowerShakeAnim");
  co_await Seconds(kUntilFirstScroll);
  for (int scroll = 0; scroll < scrollsNeeded; ++scroll) {
    // Multiplying before the integer division keeps the angles apart: three scrolls get 0, 120 and
    // 240 degrees. With no scrolls the loop, and so the division, is skipped.
    PlaceScroll(scrollCode, scroll * kFullTurn / scrollsNeeded);
    co_await Seconds(kBetweenScrolls);
  }
  co_await Seconds(kUntilOrb);
  for (const char* buildUp : {"Effect1", "Effect2", "PowerOrb"}) Child(buildUp)->Show();
  PlayPicture("PowerShrink2Anim");
  co_await Seconds(kOrbSwells);
  // The second argument is the number of stars, and here it equals the class: a power that reaches
  // class 2 shows two.
  co_await Reveal(powerClass, powerClass);
  MusicManager::PlayEffect("PowerTranscendencyBumpSFX");
  co_await Celebrate();
}

void MyTeamTranscendencyAnimation::PlaceScroll(std::string_view scrollCode, int degreesFromTop) const {
  // Taking the angle away from 90 starts the ring at the top; three scrolls give Direction() 90,
  // -30 and -150.
  const Vec2 place = kCircleCentre + kCircleRadius * Direction(static_cast<float>(kTop - degreesFromTop));
  const auto scroll = AssetBundlesManager::Instantiate(kBundle, "ScrollItem", Child("Scrolls"), place);
  scroll->Get<Image>()->SetSprite(CurrencyIcon(scrollCode));
}

}  // namespace brisquel

/*
 * Handles the thorn that punishes a tap. A tap shatters it and then either hurts the player or,
 * with an Omega Fist live, is reported as harmless. Power hits take the harmless path or do
 * nothing. Both outcomes add one thorn to the same tally, and neither scores nor touches the combo
 * streak.
 */
#include "playfield/pops/MalusPopThorn.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

constexpr char kTally[] = "MALUS_1";
constexpr int kVariants = 2;
constexpr int kLaughPercent = 40;
constexpr int kLowestSlice = -5;
constexpr int kHighestSlice = 4;
constexpr float kSliceSeconds = 0.15f;

}  // namespace

void MalusPopThorn::CustomInit() {
  MirrorSprite();
  TurnAtRandom();
  // One draw serves sprite and outline, so that they match: 2 gives "MalusPopThorn2" with
  // "ThornMalusOutlineAnim2".
  const std::string variant = std::to_string(Random::Int(1, kVariants));
  Get<SpriteRenderer>()->SetSprite(AssetBundlesManager::GetSprite(kMalusPopsBundle, pop_code::kThorn + variant));
  Child<Animator>("Outline")->Play("ThornMalusOutlineAnim" + variant);
  _explosionPrefab = AssetBundlesManager::GetAsset<Template>(kMalusPopsBundle, "ThornExplosion");
}

void MalusPopThorn::PopHit() {
  Shatter();
  if (IsOmegaFistActive()) return ReportHarmless();
  Hurt();
}

void MalusPopThorn::PoppedWithPowers(const PowerHit& hit) {
  // Any other power leaves the thorn whole and still in play, so a power that hits many pops does
  // not cost the player a life.
  if (!hit.omegaFist) return;
  Shatter();
  ReportHarmless();
}

void MalusPopThorn::Shatter() {
  _popped = true;
  SpawnEffect(_explosionPrefab);
  DestroyNode();
}

void MalusPopThorn::ReportHarmless() const {
  PlayfieldController& controller = PlayfieldController::Current();
  controller.AddGenericPopPopped(kTally);
  controller.ShowPowerAbilityPopup("PowerAbilityPopupEffect1", AbilityCode::OmegaFist1, Position());
}

void MalusPopThorn::Hurt() const {
  MusicManager::Vibrate();
  PlayfieldController& controller = PlayfieldController::Current();
  controller.AddLives(-1, false);
  controller.AddGenericPopPopped(kTally);
  controller.IncrementThornStreak();
  controller.PlayBGAnimation("GameplayBGThornSliceAnim");
  RollSoundToPlay();
  ShowSlice();
}

void MalusPopThorn::RollSoundToPlay() {
  MusicManager::PlayPopEffect("MalusThornExplosionSFX");
  // The draw has 100 equally likely values and 40 of them, 0 to 39, bring the laugh. The explosion
  // sound plays every time.
  if (Random::Int(0, 99) < kLaughPercent) MusicManager::PlayVoiceEffect("BitterCrabEvilLaugh");
}

void MalusPopThorn::ShowSlice() {
  // The slice is centred sideways, at a whole height from -5 to 4, and lasts 0.15 seconds.
  const Vec2 position{0, Random::Int(kLowestSlice, kHighestSlice)};
  const Handle<Node> slice = AssetBundlesManager::Instantiate(kMalusPopsBundle, "ThornSliceEffect", {}, position);
  pop_motion::MirrorAtRandom(*slice);
  slice->Destroy(kSliceSeconds);
}

}  // namespace brisquel

/*
 * Runs a pop from its creation to its end. Create builds the body, SetPop then gives it a look, an
 * explosion and a callback, and Update spins it and watches for the hint, the escape line and a
 * tap. Every ending goes through PopHit, which works once per pop. A PP1 first charges in slow
 * motion and takes the pops around it along; the others go straight to End.
 */
#include "story/prologue/TutorialPopcorn.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/powers/PowerArt.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Platform.h"
#include "playfield/pops/PopMotion.h"
#include "story/Orders.h"
#include "story/prologue/PopKinds.h"

namespace brisquel {
namespace {

using enum TutorialPopcorn::TutorialPopType;

constexpr int kOrder = 18;
// The hint dims every pop but its own.
constexpr int kHintOrder = 19;
constexpr int kHintedPopOrder = 23;
constexpr int kHandOrder = 24;

constexpr int kPopSounds = 6;
constexpr int kFaces = 9;
constexpr int kLaughPercent = 40;

constexpr float kEscapeLine = -20;
constexpr float kReach = 15;
constexpr Vec2 kHintOffset{210, 0};

constexpr float kExplosionSeconds = 2;
constexpr float kBlastSeconds = 3;
constexpr float kChargeTimeScale = 0.5f;
// In real time, so the slow motion doesn't stretch it: at half scale only 0.33 seconds of game
// time pass.
constexpr float kChargeRealSeconds = 0.66f;

}  // namespace

// The type picks the body here and the look in SetPop, so both calls need the same one: SetPop
// looks for a "Picture" child on a PP1, but for a renderer on the node itself for a Classic or
// P1W1.
Handle<TutorialPopcorn> TutorialPopcorn::Create(TutorialPopType popType, Vec2 position) {
  const PopKind& kind = KindOf(popType);
  const auto node = AssetBundlesManager::Instantiate(kind.bundle, kind.body, {}, position);
  node->Show();
  return node->Add<TutorialPopcorn>();
}

std::vector<Handle<TutorialPopcorn>> TutorialPopcorn::Around(Vec2 centre) {
  std::vector<Handle<TutorialPopcorn>> pops;
  for (const Handle<Collider>& collider : Physics::OverlapCircle(centre, kReach)) {
    if (const auto pop = collider->GetNode()->TryGet<TutorialPopcorn>()) pops.push_back(pop);
  }
  return pops;
}

void TutorialPopcorn::Awake() {
  SetOrder(kOrder);
  _popCollider = Get<Collider>();
  _popRigidbody = Get<Body>();
  pop_motion::MirrorAtRandom(*GetNode());
}

void TutorialPopcorn::SetOrder(int order) const {
  // Shifts by the difference, so that layers keep their places among themselves: from 18 to 23,
  // each moves up by 5. The node must have an order of its own.
  ShiftOrders(*GetNode(), order - GetNode()->Order().value());
}

void TutorialPopcorn::SetPop(TutorialPopType popType, bool showTapTap, std::function<void()> callback) {
  _popType = popType;
  _showTapTap = showTapTap;
  _callback = std::move(callback);
  _explosionTemplate = AssetBundlesManager::GetAsset<Template>(KindOf(popType).bundle, KindOf(popType).explosion);
  // Malus keeps the look of its body. Neither it nor PP1 needs _explosionSound, since their sounds
  // are fixed where they are played.
  if (popType == Malus) return;
  if (popType == PP1) return Child<SpriteRenderer>("Picture")->SetSprite(PowerPicture("PP1", 1));

  const auto picture = Get<SpriteRenderer>();
  _explosionSound = fmt::format("NormalPopExplosion{}SFX", Random::Int(1, kPopSounds));
  if (popType == P1W1) return picture->SetSprite(AssetBundlesManager::GetSprite("pops_world1", "P1W1"));
  picture->SetSprite(AssetBundlesManager::GetSprite("pops_classicsk0", fmt::format("C{}", Random::Int(1, kFaces))));
}

void TutorialPopcorn::Update() {
  // A PP1 lives on while it charges, and must not spin or be checked again.
  if (_popped) return;
  if (!_stopRotation) pop_motion::Spin(*GetNode());
  CheckBehaviour();
}

void TutorialPopcorn::CheckBehaviour() {
  // Negative speed means that the top is just passed. ShowTapHint has to halt the fall, or the
  // next frame would make another hint. It also lifts the invulnerability, so a tap in this same
  // frame already counts.
  if (_showTapTap && _popRigidbody->Velocity().y < 0) ShowTapHint();
  if (GetNode()->Position().y <= kEscapeLine) return PopHit(true);
  if (!_invulnerable && IsTapped()) PopHit(false);
}

void TutorialPopcorn::ShowTapHint() {
  BlockPop();
  _hint = TapHint::Create({GetNode()->Position() * kCanvasUnitsPerWorldUnit + kHintOffset});
  _hint->SetOrders(kHintOrder, kHandOrder);
  SetOrder(kHintedPopOrder);
  _invulnerable = false;
}

bool TutorialPopcorn::IsTapped() const {
  if (Input::TouchCount() == 0) return false;
  const Touch touch = Input::GetTouch(0);
  // Only a touch that begins on the pop counts; a finger held down or dragged over it does
  // nothing.
  return touch.phase == TouchPhase::Began && _popCollider->Contains(touch.position);
}

void TutorialPopcorn::BlockPop() {
  if (_popType == PP1) GetNode()->SetRotation(0);
  _stopRotation = true;
  pop_motion::Stop(*_popRigidbody);
}

void TutorialPopcorn::PopHit(bool collected) {
  // Set before anything else, so that two PP1s in each other's blast can't set each other off
  // again, and the callback runs once.
  if (std::exchange(_popped, true)) return;
  BlockPop();
  if (_popType == PP1) {
    StartRoutine(PP1Explosion());
    return;
  }
  if (!collected || _popType == P1W1) PlaySounds();
  // A tapped pop gets sound and explosion. Of the collected ones, a Classic gets neither, a Malus
  // the explosion alone, and a P1W1 both.
  if (!collected || _popType != Classic) Spawn(_explosionTemplate)->Destroy(kExplosionSeconds);
  End();
}

void TutorialPopcorn::PlaySounds() const {
  if (_popType != Malus) return MusicManager::PlayPopEffect(_explosionSound);
  // The thorn's jolt is part of the lesson, so it shakes the phone whatever the vibration option says.
  Platform::GetDevice().Vibrate();
  MusicManager::PlayPopEffect("MalusThornExplosionSFX");
  if (Random::Int(0, 99) < kLaughPercent) MusicManager::PlayVoiceEffect("BitterCrabEvilLaugh");
}

Routine TutorialPopcorn::PP1Explosion() {
  // Keeps the pop itself out of the sweep that Around makes below.
  _popCollider->SetEnabled(false);
  const auto charge = Spawn(AssetBundlesManager::GetAsset<Template>(kPrologueFuseBundle, "ExplodingAnim"));
  charge->SetName("PP1ExplodingFX");
  ShiftOrders(*charge, kHintOrder + 1);
  Time::SetScale(kChargeTimeScale);
  co_await RealSeconds(kChargeRealSeconds);

  Time::SetScale(1);
  // Another PP1 in reach starts a charge of its own here, so blasts can chain.
  for (const auto& pop : Around(GetNode()->Position())) pop->PopHit(true);
  MusicManager::PlayPopEffect("PP1ExplosionSFX");
  Spawn(_explosionTemplate)->Destroy(kBlastSeconds);
  if (charge) charge->Destroy();
  End();
}

Handle<Node> TutorialPopcorn::Spawn(const Template& effect) const {
  const Handle<Node> node = effect.Instantiate({}, GetNode()->Position());
  node->SetRotation(GetNode()->Rotation());
  return node;
}

void TutorialPopcorn::End() {
  if (_hint) _hint->DestroyNode();
  // Runs while the pop still exists, but after its hint is gone, so the next step can put up a new
  // one.
  if (_callback) _callback();
  DestroyNode();
}

}  // namespace brisquel

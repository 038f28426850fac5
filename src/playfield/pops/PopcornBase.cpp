/*
 * Carries a pop from launch to its end. `_popped` is the latch that closes it: a tap, an escape or
 * a removal sets it, and from then on frame updates, taps and power hits pass it by. Launch and
 * Park form the reversible pair and leave the latch alone. Pops that have woken share one list,
 * from which Launched picks the running ones.
 */
#include "playfield/pops/PopcornBase.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/base/Random.h"
#include "engine/base/Shared.h"
#include "engine/input/Input.h"
#include "playfield/PlayfieldController.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

constexpr int kExplosionSounds = 6;

struct WokenPops {
  std::vector<Handle<PopcornBase>> pops;
};

}  // namespace

std::vector<Handle<PopcornBase>> PopcornBase::Launched() {
  // Filters a copy, so that parked pops stay in the shared list for their next launch.
  std::vector<Handle<PopcornBase>> launched = Shared<WokenPops>().pops;
  std::erase_if(launched, [](const Handle<PopcornBase>& pop) { return !pop || !pop->IsRunning(); });
  return launched;
}

void PopcornBase::Awake() {
  auto& woken = Shared<WokenPops>().pops;
  std::erase_if(woken, [](const Handle<PopcornBase>& pop) { return !pop; });
  woken.emplace_back(this);
  SetReferences();
  _templateGravity = _popRigidbody->GravityScale();
  _templateCollider = _popCollider->IsEnabled();
  CustomInit();
}

void PopcornBase::SetReferences() {
  _popCollider = Get<Collider>();
  _popRigidbody = Get<Body>();
}

void PopcornBase::Update() {
  if (!_popped) UpdateBehaviour();
}

void PopcornBase::UpdateBehaviour() {
  Rotate();
  if (IsTapped()) Burst();
}

void PopcornBase::Launch(const Throw& how) {
  GetNode()->SetPosition(how.position);
  // The first showing wakes the pop, and waking fills `_popRigidbody`, so this has to precede the
  // lines below.
  Show();
  // A given scale wins and the factor is then ignored. Otherwise a template gravity of 0.5 with a
  // factor of 2 gives 1.
  _popRigidbody->SetGravityScale(how.gravityScale.value_or(_templateGravity * how.gravityFactor));
  _popRigidbody->AddForce(how.force);
}

void PopcornBase::Park() {
  BlockPop();
  // A balloon switches its collider on only once it has risen into the field.
  _popCollider->SetEnabled(_templateCollider);
  Hide();
}

void PopcornBase::Escape() {
  // Another pop's escape may have ended the play, and parked this one, within the same step.
  if (!IsRunning()) return;
  DestroyNode();
  // A pop that had already burst is destroyed here too, but not reported.
  if (!std::exchange(_popped, true)) Collected();
}

void PopcornBase::HitWithPower(const PowerHit& hit) {
  if (!_popped && IsRunning()) PoppedWithPowers(hit);
}

void PopcornBase::DestroyPop() {
  _popped = true;
  SpawnEffect(ClassicExplosion());
  DestroyNode();
}

void PopcornBase::Discard() {
  if (!_popped) DestroyPop();
}

bool PopcornBase::IsTappable() const {
  return !_popped && IsRunning() && _popCollider->IsEnabled();
}

bool PopcornBase::IsTapped() const {
  if (Input::TouchCount() == 0) return false;
  // Only the first touch counts, and only as it begins, so a finger that slides onto a pop doesn't
  // burst it.
  const Touch touch = Input::GetTouch(0);
  return touch.phase == TouchPhase::Began && IsTappable() && _popCollider->Contains(touch.position) &&
         PlayfieldController::Current().IsPlaying();
}

void PopcornBase::Burst() {
  _popped = true;
  PopHit();
}

Handle<Node> PopcornBase::SpawnEffect(const Template& effect) const {
  return effect.Instantiate({}, Position());
}

Template PopcornBase::ClassicExplosion() {
  return AssetBundlesManager::GetAsset<Template>(kFuelPopsBundle, "ClassicPopExplosion");
}

void PopcornBase::VaryExplosionSound(std::string_view suffix) {
  // Appends in place, so a second call would add a second number. A draw of 3 with the suffix "B"
  // makes "NormalPopExplosion3B".
  _explosionSound += fmt::format("{}{}", Random::Int(1, kExplosionSounds), suffix);
}

}  // namespace brisquel

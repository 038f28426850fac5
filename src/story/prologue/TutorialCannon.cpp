/*
 * Fires a fixed run of show pops from one muzzle. Waking starts a routine that waits 0.8 seconds
 * and then shoots 31 times, each shot launching a pop with a puff. SetCannon belongs inside that
 * first wait: side and size are read at each shot.
 */
#include "story/prologue/TutorialCannon.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/base/Random.h"
#include "playfield/shooters/Throws.h"
#include "story/prologue/PopKinds.h"

namespace brisquel {
namespace {

constexpr int kShots = 31;
constexpr float kAimSeconds = 0.8f;
constexpr float kMostExtraDelay = 0.4f;
constexpr float kQuickening = 0.1f;

// Of a left cannon, from its node, in world units.
constexpr Vec2 kMuzzle{2.75f, 5.16f};
constexpr throws::Force kPush{80, 149};
constexpr throws::Force kLift{500, 899};
constexpr int kPopOrder = 23;

}  // namespace

void TutorialCannon::Awake() {
  _cannonAnim = Child<Animator>("Barrel");
  StartRoutine(ShootPops());
}

void TutorialCannon::SetCannon(bool left, float cannonSize) {
  _leftCannon = left;
  _cannonSize = cannonSize;
}

Routine TutorialCannon::ShootPops() {
  co_await Seconds(kAimSeconds);
  for (int shot = 0; shot < kShots; ++shot) {
    ShootPop();
    _cannonAnim->Play("CannonShootAnim");
    const float delay = _shootTime + Random::Float(0, kMostExtraDelay);
    // After ten shots the fixed part has sunk from 1 to about 0, and only the random part, up to
    // 0.4 seconds, is left.
    _shootTime = Clamp01(_shootTime - kQuickening);
    co_await Seconds(delay);
  }
}

void TutorialCannon::ShootPop() const {
  constexpr auto kType = TutorialPopcorn::TutorialPopType::Classic;
  // Only x is mirrored: a right cannon's muzzle offset is {-2.75, 5.16}, and its push turns
  // negative while the lift stays upward.
  const Vec2 facing{_leftCannon ? 1 : -1, 1};
  const Vec2 muzzle = GetNode()->WorldPosition() + kMuzzle * facing;

  const auto pop = TutorialPopcorn::Create(kType, muzzle);
  pop->SetPop(kType, false, {});
  pop->SetInvulnerability(true);
  pop->SetOrder(kPopOrder);
  pop->Get<Body>()->AddForce(Vec2{kPush.Draw(), kLift.Draw()} * facing);

  const auto puff = AssetBundlesManager::Instantiate(KindOf(kType).bundle, KindOf(kType).explosion, {}, muzzle);
  for (const Handle<Node>& node : {pop->GetNode(), puff}) node->SetScale(node->Scale() * _cannonSize);
}

}  // namespace brisquel

/*
 * Scatters blasts of confetti at random places for about six seconds, then removes its own node;
 * Awake() starts Spawn(), and both the end of Spawn() and OnDisable() lead to DestroyEffect().
 */
#include "team/results/ConfettiExplosionEffect.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/base/Random.h"

namespace brisquel {
namespace {

constexpr char kBundle[] = "generic_fx_confetti";
constexpr int kBlasts = 15;
constexpr float kBetweenBlasts = 0.35f;
constexpr float kLinger = 1;
// In world units, to either side of the centre.
constexpr Vec2 kReach{5, 8};

}  // namespace

void ConfettiExplosionEffect::Create() {
  AssetBundlesManager::Instantiate(kBundle, "ConfettiExplosionsEffect");
}

Routine ConfettiExplosionEffect::Spawn() {
  // Fifteen blasts 0.35 seconds apart take 5.25 seconds, and the linger keeps this node, the
  // parent of them all, for one second more.
  for (int blast = 0; blast < kBlasts; ++blast) {
    const Vec2 place{Random::Cosmetic(-kReach.x, kReach.x), Random::Cosmetic(-kReach.y, kReach.y)};
    AssetBundlesManager::Instantiate(kBundle, "ConfettiBlastEffect", GetNode(), place);
    co_await RealSeconds(kBetweenBlasts);
  }
  co_await RealSeconds(kLinger);
  DestroyEffect();
}

void ConfettiExplosionEffect::DestroyEffect() {
  _spawnRoutine.Stop();
  if (GetNode()) DestroyNode();
}

}  // namespace brisquel

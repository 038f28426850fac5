/*
 * Runs an endless routine that waits a random time and then releases one balloon. Each balloon
 * draws its kind, layer, column and picture separately.
 */
#include "playfield/effects/W1Effect.h"

#include "core/assets/AssetBundlesManager.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"

namespace brisquel {
namespace {

struct BalloonKind {
  // Part of both asset names: a "SmallBalloon" on layer 1 with picture 8 needs
  // "PrefabSmallBalloon1" and "SmallBalloon8" in the bundle.
  const char* name;
  int pictures;
  float startHeight;
};

constexpr BalloonKind kBig{"Balloon", 4, -2};
constexpr BalloonKind kSmall{"SmallBalloon", 8, -1};
constexpr int kBigPercent = 15;
constexpr int kLayers = 2;
constexpr int kLeftmost = -4;
constexpr int kRightmost = 3;
// The least and the most seconds.
constexpr Vec2 kFirstWait{2, 4};
constexpr Vec2 kWait{1.5f, 3};

// Scenery draws from the cosmetic stream, so that it never changes a seeded game.
int Draw(int from, int to) {
  // Both ends can come out. For 1 to 100 it draws from 0 to 100, cuts the fraction and adds 1; a
  // draw of exactly 100 would give 101, which the min brings back to 100.
  return std::min(to, from + static_cast<int>(Random::Cosmetic(0, static_cast<float>(to - from + 1))));
}

}  // namespace

Routine W1Effect::ReleaseBalloons() {
  for (Vec2 wait = kFirstWait;; wait = kWait) {
    co_await Seconds(Random::Cosmetic(wait.x, wait.y));
    SpawnBalloon();
  }
}

// Its template rises, and removes itself.
void W1Effect::SpawnBalloon() const {
  const BalloonKind& kind = Draw(1, 100) <= kBigPercent ? kBig : kSmall;
  const int layer = Draw(0, kLayers - 1);
  const Handle<Node> balloon = AssetBundlesManager::Instantiate(Bundle(1), fmt::format("Prefab{}{}", kind.name, layer),
                                                                Child(fmt::format("Layer{}", layer)));
  balloon->SetWorldPosition({Draw(kLeftmost, kRightmost), kind.startHeight});
  const std::string picture = fmt::format("{}{}", kind.name, Draw(1, kind.pictures));
  balloon->Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(Bundle(1), picture));
}

}  // namespace brisquel

/*
 * Throws pops out of a hanging chest and then cuts the chest loose from its balloon. The Release
 * methods read the parent to choose a side, so they must be called before DetachPopChest, which
 * removes it.
 */
#include "playfield/pops/PopChest.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel {
namespace {

constexpr Vec2 kPopForce{200, 400};
constexpr float kPopGravity = 3;
constexpr float kThornPush = 100;
constexpr int kLeastThornLift = 300;
constexpr int kMostThornLift = 499;
constexpr float kThornGravity = 0.8f;
constexpr Vec2 kBalloonForce{0, 700};
constexpr Vec2 kChestForce{0, -100};
constexpr float kFallSeconds = 1.5f;

}  // namespace

void PopChest::Configure(const Props& props) {
  _emptyChestSprite = props.Asset<Sprite>("empty");
}

float PopChest::Inwards() const {
  // A balloon at x = 3 gives -1, which turns the pop's sideways force of 200 into -200.
  return GetNode()->Parent()->Position().x > 0 ? -1 : 1;
}

Handle<ClassicPopcorn> PopChest::ReleasePop() const {
  const Handle<ClassicPopcorn> pop = ClassicPopcorn::Create();
  pop->Launch({GetNode()->WorldPosition(), kPopForce * Vec2{Inwards(), 1}, kPopGravity});
  return pop;
}

void PopChest::ReleaseThorn() const {
  const Vec2 force{kThornPush * Inwards(), Random::Int(kLeastThornLift, kMostThornLift)};
  PopcornGameplayPool::CreatePop(pop_code::kThorn)->Launch({GetNode()->WorldPosition(), force, kThornGravity});
}

void PopChest::DetachPopChest() {
  Node& chest = *GetNode();
  // Taken now, as the chest has no parent to ask once it is detached.
  const Handle<Node> balloon = chest.Parent();
  balloon->Get<Body>()->AddForce(kBalloonForce);

  // Position and scale take on their world values before the parent goes, so the chest stays where
  // it was seen. The balloon's scale also carries its mirroring, such as -1 in x.
  chest.SetPosition(chest.WorldPosition());
  chest.SetScale(chest.Scale() * balloon->Scale());
  chest.SetParent({});
  Get<SpriteRenderer>()->SetSprite(_emptyChestSprite);
  Get<Animator>()->SetEnabled(true);
  Get<Body>()->AddForce(kChestForce);
  Get<Body>()->SetSimulated(true);
  DestroyNode(kFallSeconds);
}

}  // namespace brisquel

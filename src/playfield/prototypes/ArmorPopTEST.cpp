/*
 * Tries out an armoured pop that loses one plate for each accepted click and bursts on the click
 * after the last. Update filters the clicks and TakeHit chooses between a lost plate and the
 * burst. The number of plates lost, _armorIndex, selects the next plate and shield sprite.
 */
#include "playfield/prototypes/ArmorPopTEST.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "playfield/pops/ArmoredPop.h"
#include "playfield/pops/PopMotion.h"

namespace brisquel {
namespace {

constexpr float kInvulnerableSeconds = 0.4f;
constexpr float kLiftNearTop = -20;

}  // namespace

void ArmorPopTEST::Configure(const Props& props) {
  PopcornTEST::Configure(props);
  _armorExplosion = props.Asset<Template>("armor-explosion");
  _armors = props.Int("armors");
  const std::string shields = props.String("shields");
  for (const std::string_view shield : Words(shields)) _shieldSprites.push_back(props.Resolve<Sprite>(shield));
}

void ArmorPopTEST::Awake() {
  if (_armors != ArmoredPop::kPanzerPlates) pop_motion::TurnAtRandom(*GetNode());
}

void ArmorPopTEST::Update() {
  if (_hitted) return;
  // A panzer stays upright until its first plate is gone, then spins like the others.
  if (_armors != ArmoredPop::kPanzerPlates || _armorIndex > 0) pop_motion::Spin(*GetNode());
  ArmoredPop::BounceOffSides(*Get<Body>());
  if (Time::Now() >= _invulnerableUntil && IsClicked()) TakeHit();
}

bool ArmorPopTEST::IsClicked() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.finger == Input::kMouseFinger && touch.phase == TouchPhase::Began &&
           Get<Collider>()->Contains(touch.position);
  });
}

void ArmorPopTEST::TakeHit() {
  if (_armorIndex == _armors) return Popped();
  LosePlate();
  // The pause keeps quick clicks from stripping several plates at once. None follows the last
  // plate, so the bare pop can be burst immediately.
  if (_armorIndex < _armors) _invulnerableUntil = Time::Now() + kInvulnerableSeconds;
  // Clears the old motion, so the knockback alone sets the new course.
  Get<Body>()->SetVelocity({});
  Get<Body>()->AddForce(ArmoredPop::DrawKnockback(GetNode()->WorldPosition(), kLiftNearTop));
}

void ArmorPopTEST::LosePlate() {
  const Handle<Node> plate = ChildAt(_armorIndex);
  // Made invisible but kept, so the indexes of the later plates do not shift.
  plate->Get<SpriteRenderer>()->SetColor(kClear);
  _armorExplosion.Instantiate(plate);
  const auto shield = GetNode()->Parent()->Child<SpriteRenderer>("Shield");
  // With 3 plates the first two losses show sprites 0 and 1, and the third hides the shield. The
  // list therefore needs one sprite fewer than there are plates; a shorter one makes at() throw.
  if (_armorIndex + 1 < _armors) {
    shield->SetSprite(_shieldSprites.at(_armorIndex));
  } else {
    shield->SetColor(kClear);
  }
  Get<Animator>()->Play("ArmoredHittedAnim");
  ++_armorIndex;
}

}  // namespace brisquel

/*
 * Throws pops and thorns from two independent routines, both started in Start and paced by the
 * configured values. The rule decides how each pop is thrown, and under limits removal also how
 * the pace rises and when the pops stop. The thorns have no end of their own under any rule.
 */
#include "playfield/prototypes/ShooterTEST.h"

#include "engine/base/Random.h"
#include "playfield/shooters/Throws.h"

namespace brisquel {
namespace {

// Added to each wait: an interval of 1 second varies between 0.85 and 1.1.
constexpr float kLeastJitter = -0.15f;
constexpr float kMostJitter = 0.1f;
// Of the limits-removal rule.
constexpr int kMostPops = 1500;
constexpr int kPopsToShoot = 180;
// Must ascend, as ShootPops checks only the next one. They are shares of kPopsToShoot, not of
// kMostPops: 10 percent of 180 is 18.
constexpr std::array kStepPercents = {10, 20, 25, 30, 45, 65};

}  // namespace

void ShooterTEST::Configure(const Props& props) {
  _popcorn = props.Asset<Template>("pop");
  _malusPop = props.Asset<Template>("thorn");
  _rule = props.Choice<Rule>("rule", {"normal", "inverted-gravity", "limits-removal"});
  _shootingTimeout = props.Float("interval", 1);
  _shootSpeedDecrement = props.Float("speed-up");
  _malusTimeout = props.Float("thorn-interval", 1);
  _malusSpawnPercBase = props.Float("thorn-chance");
  _malusSpawnPercIncrement = props.Float("thorn-chance-increment");
  _xStart = props.Vector("x-start");
  if (props.Has("armored-forces")) _armoredForces = props.Vector("armored-forces");
}

void ShooterTEST::Start() {
  StartRoutine(ShootPops());
  StartRoutine(ShootMalus());
}

Routine ShooterTEST::ShootPops() {
  const bool removesLimits = _rule == Rule::LimitsRemoval;
  size_t steps = 0;
  for (int shot = 1; !removesLimits || shot <= kMostPops; ++shot) {
    co_await Seconds(_shootingTimeout + Random::Float(kLeastJitter, kMostJitter));
    Launch(_popcorn, DrawThrow());
    // Whole numbers avoid rounding. At shot 18, 1800 is not above 1800, so the first step comes
    // after shot 19. After the sixth step the interval stays as it is.
    if (!removesLimits || steps == kStepPercents.size() || shot * 100 <= kStepPercents[steps] * kPopsToShoot) continue;
    ++steps;
    _shootingTimeout -= _shootSpeedDecrement;
  }
}

Routine ShooterTEST::ShootMalus() {
  for (float chance = _malusSpawnPercBase;;) {
    co_await Seconds(_malusTimeout);
    const bool thorn = chance > static_cast<float>(Random::Int(0, 99));
    if (thorn) Launch(_malusPop, throws::FromHalf(throws::AnySide()));
    // Each miss raises the chance and a thorn resets it: a base of 20 with an increment of 10 runs
    // 20, 30, 40 until one comes.
    chance = thorn ? _malusSpawnPercBase : chance + _malusSpawnPercIncrement;
  }
}

Throw ShooterTEST::DrawThrow() const {
  if (_rule == Rule::InvertedGravity) return throws::Inverted();
  Throw how = throws::Classic();
  if (_rule == Rule::LimitsRemoval) return how;

  // The start is opposite to the push: a throw to the right begins left of the middle, so the pop
  // crosses the screen. The armoured forces get the same direction through -side.
  const float side = how.force.x > 0 ? -1 : 1;
  if (_armoredForces) how.force = *_armoredForces * Vec2{-side, 1};
  if (_armoredForces || how.position.y == -throws::kLaunchLine) {
    how.position = {side * Random::Float(_xStart.x, _xStart.y), -throws::kLaunchLine};
  }
  return how;
}

void ShooterTEST::Launch(const Template& pop, const Throw& how) {
  const Handle<Body> body = pop.Instantiate({}, how.position)->Get<Body>();
  body->Show();
  // Multiplies the template's own gravity instead of replacing it, so heavy and light pops keep
  // their difference.
  body->SetGravityScale(body->GravityScale() * how.gravityFactor);
  body->AddForce(how.force);
}

}  // namespace brisquel

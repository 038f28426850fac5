/*
 * Builds a throw's start position, force and gravity from random draws within fixed bands. The
 * public functions choose a side, a band and a lift, and FromLine turns these into a throw from
 * the launch line. UpsideDown mirrors a finished upright throw, so the inverted kinds share the
 * code of the upright ones.
 */
#include "playfield/shooters/Throws.h"

#include "engine/base/Random.h"
#include "playfield/pops/PopCodes.h"

namespace brisquel::throws {
namespace {

// Distances from the middle of the field.
struct Band {
  float inner;
  float outer;
};

constexpr Band kHalf{0, 4.3f};
constexpr Band kClassicEventBand{2.2f, 4.1f};
constexpr Band kEventBand{2.2f, 3.9f};
constexpr float kBalloonReach = 4;
constexpr float kUsualPush = 100;
constexpr Force kLinePush{80, 149};

// Just out of sight.
constexpr float kEdge = 6.6f;
constexpr float kLowestAtEdge = -7;
constexpr float kHighestAtEdge = -2;
constexpr Force kEdgePush{120, 249};
constexpr Force kEdgeLift{800, 999};

constexpr float kInvertedGravity = -1.2f;
constexpr Force kInvertedLift{1000, 1399};
constexpr Force kInvertedEdgeLift{800, 1099};
constexpr Force kInvertedHalfLift{1000, 1400};

constexpr Force kBalloonLift{500, 500};
constexpr Force kArmoredBalloonLift{350, 350};
// Heavier armour flies lower.
constexpr std::pair<std::string_view, Force> kTriggerLifts[] = {{pop_code::kArmoredLight, {1000, 1199}},
                                                                {pop_code::kArmoredHeavy, {850, 999}},
                                                                {pop_code::kArmoredPanzer, {810, 899}},
                                                                {pop_code::kArmoredBalloonEasy, kArmoredBalloonLift},
                                                                {pop_code::kArmoredBalloonNormal, kArmoredBalloonLift},
                                                                {pop_code::kArmoredBalloonHard, kArmoredBalloonLift},
                                                                {pop_code::kBalloon, kBalloonLift},
                                                                {pop_code::kThornTrap, {950, 1149}}};

float Sign(Side side) {
  // The enum's own values, -1 and 1, serve as the factor.
  return static_cast<float>(side);
}

Throw FromLine(Side side, Band band, float push, Force lift) {
  // Position and push have opposite signs, which sends the pop towards the middle. From the left,
  // with the half band and the usual push, x lies between -4.3 and 0, y is -11 and the push is 100
  // to the right.
  return {{Sign(side) * Random::Float(band.inner, band.outer), -kLaunchLine}, {-Sign(side) * push, lift.Draw()}};
}

Throw FromLineOrEdge(Force lineLift, Force edgeLift) {
  const Side side = AnySide();
  if (Random::Coin()) return FromLine(side, kHalf, kLinePush.Draw(), lineLift);
  // An edge start lies higher than the launch line, and its lift is weaker: 800 to 999 in a
  // classic throw, against 950 to 1299 from the line.
  return {{Sign(side) * kEdge, Random::Float(kLowestAtEdge, kHighestAtEdge)},
          {-Sign(side) * kEdgePush.Draw(), edgeLift.Draw()}};
}

Throw UpsideDown(const Throw& upright) {
  const Vec2 flip{1, -1};
  // Only the y parts change sign. A start at (2, -11) with force (-100, 1200) becomes (2, 11) with
  // (-100, -1200), and the negative gravity factor then pulls the pop back up.
  return {.position = upright.position * flip, .force = upright.force * flip, .gravityFactor = kInvertedGravity};
}

}  // namespace

float Force::Draw() const {
  // Equal ends give a fixed force, such as the 500 of a plain balloon.
  return static_cast<float>(Random::Int(least, most));
}

Side AnySide() {
  return Random::Coin() ? Side::Left : Side::Right;
}

Throw Classic() {
  return FromLineOrEdge(kUsualLift, kEdgeLift);
}

Throw Inverted() {
  return UpsideDown(FromLineOrEdge(kInvertedLift, kInvertedEdgeLift));
}

Throw FromHalf(Side side, Force lift) {
  return FromLine(side, kHalf, kUsualPush, lift);
}

Throw InvertedFromHalf(Side side) {
  return UpsideDown(FromHalf(side, kInvertedHalfLift));
}

Throw Balloon() {
  return {{Random::Float(-kBalloonReach, kBalloonReach), -kLaunchLine}, {0, kBalloonLift.Draw()}};
}

Force TriggerLift(std::string_view popCode) {
  for (const auto& [code, lift] : kTriggerLifts) {
    if (code == popCode) return lift;
  }
  // A code that is not in the table gets the usual lift instead of failing.
  return kUsualLift;
}

Throw ClassicEvent(Force lift) {
  return FromLine(AnySide(), kClassicEventBand, kUsualPush, lift);
}

Throw Event(Force lift) {
  return FromLine(AnySide(), kEventBand, kUsualPush, lift);
}

Throw EventBalloon(Side side, Force lift) {
  // With a push of 0 the balloon rises straight up from where it starts.
  return FromLine(side, kEventBand, 0, lift);
}

bool IsBalloon(std::string_view popCode) {
  // The word may stand anywhere in the code, but its case must match.
  return popCode.find("Balloon") != std::string_view::npos;
}

}  // namespace brisquel::throws

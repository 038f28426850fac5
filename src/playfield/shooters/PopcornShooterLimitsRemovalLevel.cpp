/*
 * Shortens the shooting timeout by a fixed amount each time the launched share of the list passes
 * the next entry in a table of percentages, and raises the gauge with it.
 */
#include "playfield/shooters/PopcornShooterLimitsRemovalLevel.h"

#include "rules/ShooterPace.h"

namespace brisquel {
namespace {

constexpr const auto& kStepPercents = rules::shooter_pace::kLimitsRemovalStepPercents;

}  // namespace

void PopcornShooterLimitsRemovalLevel::SetLevelParameters(const rules::LevelParameters& parameters) {
  PopcornShooterBase::SetLevelParameters(parameters);
  _shootSpeedDecrement = parameters.shootSpeedDecrement;
  _gauge = Node::Named("SpeedGauge")->Get<SpeedGauge>();
}

void PopcornShooterLimitsRemovalLevel::SetShootSpeed() {
  if (_shootSpeedDecrementIndex == kStepPercents.size()) return;
  // Multiplying both sides avoids a rounded division. With 40 pops, a step at 50 percent would
  // wait for the 21st launch, as 20 * 100 is not above 50 * 40.
  if (_popcornShot * 100 <= kStepPercents[_shootSpeedDecrementIndex] * ListLength()) return;
  ++_shootSpeedDecrementIndex;
  _shootingTimeout -= _shootSpeedDecrement;
  _gauge->RiseTo(static_cast<float>(_shootSpeedDecrementIndex) / kStepPercents.size());
}

}  // namespace brisquel

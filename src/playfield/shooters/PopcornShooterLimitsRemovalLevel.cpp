#include "playfield/shooters/PopcornShooterLimitsRemovalLevel.h"

namespace brisquel {
namespace {

// A step is due when more than that share of the pops is out.
constexpr std::array kStepPercents = {10, 20, 25, 30, 40, 55};

}  // namespace

void PopcornShooterLimitsRemovalLevel::SetLevelParameters(const rules::LevelParameters& parameters) {
  PopcornShooterBase::SetLevelParameters(parameters);
  _shootSpeedDecrement = parameters.shootSpeedDecrement;
  _gauge = Node::Named("SpeedGauge")->Get<SpeedGauge>();
}

void PopcornShooterLimitsRemovalLevel::AdjustShootTime() {
  if (_stepsTaken == kStepPercents.size() || _popcornShot * 100 <= kStepPercents[_stepsTaken] * ListLength()) return;
  ++_stepsTaken;
  _shootingTimeout -= _shootSpeedDecrement;
  _gauge->RiseTo(static_cast<float>(_stepsTaken) / kStepPercents.size());
}

}  // namespace brisquel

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

void PopcornShooterLimitsRemovalLevel::SetShootSpeed() {
  if (_shootSpeedDecrementIndex == kStepPercents.size()) return;
  if (_popcornShot * 100 <= kStepPercents[_shootSpeedDecrementIndex] * ListLength()) return;
  ++_shootSpeedDecrementIndex;
  _shootingTimeout -= _shootSpeedDecrement;
  _gauge->RiseTo(static_cast<float>(_shootSpeedDecrementIndex) / kStepPercents.size());
}

}  // namespace brisquel

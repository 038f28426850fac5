#pragma once

#include <optional>

#include "playfield/pops/PopcornBase.h"

namespace brisquel {

// For trying out a pace outside any level: it throws copies of two templates by one level type's rule, unasked.
class ShooterTEST final : public Component {
  enum class Rule { Normal, InvertedGravity, LimitsRemoval };

  void Configure(const Props& props) override;
  void Start() override;
  Routine ShootPops();
  Routine ShootMalus();
  Throw DrawThrow() const;
  static void Launch(const Template& pop, const Throw& how);

  Template _popcorn;
  Template _malusPop;
  Rule _rule = Rule::Normal;
  float _shootingTimeout = 0;
  float _shootSpeedDecrement = 0;
  float _malusTimeout = 0;
  float _malusSpawnPercBase = 0;
  float _malusSpawnPercIncrement = 0;
  // The least and the most distance from the middle at which a launch from below starts.
  Vec2 _xStart{};
  // With these, every launch of the normal rule is from below.
  std::optional<Vec2> _armoredForces;
};

}  // namespace brisquel

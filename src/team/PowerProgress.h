#pragma once

#include "data/GeneralInfo.h"
#include "data/save/Powers.h"

namespace brisquel {

// How near a power is to its next star, by the table that the evolution charges from.
class PowerProgress {
 public:
  explicit PowerProgress(const save::Power& power)
      : _isMaxed(power.stars >= rules::kMaxPowerStars),
        _pp(power.pp),
        _goal(_isMaxed ? 0 : GeneralInfo::GetEvolutionCost(power.stars + 1).ppValue) {}

  bool IsMaxed() const { return _isMaxed; }
  bool IsEvolvable() const { return !_isMaxed && _pp >= _goal; }
  int GetNextUpgradePPCost() const { return _goal; }
  // For a bar, from 0 to 1.
  float Fill() const { return _pp >= _goal ? 1 : static_cast<float>(_pp) / static_cast<float>(_goal); }

 private:
  bool _isMaxed;
  int _pp;
  int _goal;
};

}  // namespace brisquel

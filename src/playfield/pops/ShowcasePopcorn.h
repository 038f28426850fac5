#pragma once

#include <string>

#include "playfield/pops/FuelPopBase.h"

namespace brisquel {

// A collectible pop of one of the four rarities.
class ShowcasePopcorn final : public FuelPopBase {
 public:
  // Hidden until it is launched. The code is such as "P2W1", and the rarity is from 1 to 4.
  static Handle<ShowcasePopcorn> Create(int world, const std::string& code, int rarity);

  static std::string WorldBundle(int world) { return "pops_world" + std::to_string(world); }

  void SetShowcaseCode(std::string code, std::string rarity);
  void SetEssences(int essences) { _essences = essences; }

 private:
  void CustomInit() override;
  void Tally() override;

  std::string _showcaseCode;
  std::string _showcaseRarity;
};

}  // namespace brisquel

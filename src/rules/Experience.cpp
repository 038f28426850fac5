/*
 * Spends a gain level by level, each level costing what the band table asks.
 */
#include "rules/Experience.h"

namespace brisquel::rules {
namespace {

constexpr struct { int belowLevel, xp; } kXpBands[] = {{10, 500}, {20, 1000}, {30, 1500}, {50, 2000}};
constexpr int kXpAboveBands = 2500;

}  // namespace

int XpForNextLevel(int level) {
  for (const auto& band : kXpBands) {
    if (level < band.belowLevel) return band.xp;
  }
  return kXpAboveBands;
}

Experience AddXp(Experience experience, int gained) {
  // An exact fit levels up too, rather than leaving 0 missing: level 9 missing 500, given 1600,
  // ends at level 11 missing 900.
  while (gained > 0 && gained >= experience.xpMissing) {
    gained -= experience.xpMissing;
    experience.xpMissing = XpForNextLevel(++experience.level);
  }
  if (gained > 0) experience.xpMissing -= gained;
  return experience;
}

}  // namespace brisquel::rules

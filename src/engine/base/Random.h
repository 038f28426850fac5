#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Error.h"

namespace brisquel {

class Random {
 public:
  static void Seed(uint64_t seed);

  // Both ends are included, and may come in either order.
  static int Int(int from, int to);
  static float Float(float from, float to);
  static bool Coin() { return Int(0, 1) == 0; }

  template <class List>
  static auto Pick(const List& list) {
    if (std::empty(list)) throw Error("nothing to pick from");
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list)) - 1));
  }

  // A separate stream for what only decorates, so that changing an effect never changes a seeded game.
  static float Cosmetic(float from, float to);
};

}  // namespace brisquel

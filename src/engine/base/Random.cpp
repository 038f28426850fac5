/*
 * Draws from two generators kept in one shared object. Until Seed is called, both run from the
 * library's default seed.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <random>

#include "engine/base/Shared.h"

namespace brisquel {
namespace {

struct Streams {
  std::mt19937_64 game;
  std::mt19937_64 cosmetic;
};

float Between(std::mt19937_64& stream, float from, float to) {
  return from + (to - from) * std::uniform_real_distribution<float>()(stream);
}

}  // namespace

void Random::Seed(uint64_t seed) {
  // No number equals its own complement, so the two streams always get different seeds.
  Shared<Streams>() = {std::mt19937_64(seed), std::mt19937_64(~seed)};
}

int Random::Int(int from, int to) {
  // The distribution requires its lower end first: Int(5, 2) draws from 2 to 5.
  return std::uniform_int_distribution(std::min(from, to), std::max(from, to))(Shared<Streams>().game);
}

float Random::Float(float from, float to) {
  return Between(Shared<Streams>().game, from, to);
}
float Random::Cosmetic(float from, float to) {
  return Between(Shared<Streams>().cosmetic, from, to);
}

}  // namespace brisquel

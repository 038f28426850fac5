/*
 * Draws numbers, chances and weighted picks from one engine, so with a given seed the same calls
 * in the same order repeat their results.
 */
#include "server/data/Random.h"

#include <random>
#include <stdexcept>

namespace brisquel::server {

struct Random::Engine : std::mt19937_64 {};

Random::Random(std::optional<uint64_t> seed) : _engine(std::make_unique<Engine>()) {
  _engine->seed(seed ? *seed : std::random_device()());
}

// Defined here, where Engine is complete, as unique_ptr needs to delete it.
Random::~Random() = default;

int Random::Between(int min, int max) {
  if (min > max) throw std::logic_error("a draw from an empty range");
  return std::uniform_int_distribution(min, max)(*_engine);
}

bool Random::Chance(double percent) {
  // The draw lies below 100, so 0 percent never succeeds and 100 always does.
  return std::uniform_real_distribution(0.0, 100.0)(*_engine) < percent;
}

size_t Random::Weighted(const std::vector<double>& weights) {
  if (std::accumulate(weights.begin(), weights.end(), 0.0) <= 0) throw std::logic_error("a draw from nothing");
  return std::discrete_distribution<size_t>(weights.begin(), weights.end())(*_engine);
}

// Weights 1 and 3 pick the second row three times in four.
Row Random::Pick(const Rows& rows, std::string_view weightColumn) {
  std::vector<double> weights;
  for (const Row& row : rows) weights.push_back(row.Number(weightColumn));
  return rows[Weighted(weights)];
}

}  // namespace brisquel::server

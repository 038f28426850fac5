#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "server/data/Row.h"

namespace brisquel::server {

// The draws behind every reward.
class Random {
 public:
  explicit Random(std::optional<uint64_t> seed);
  ~Random();

  // Both ends included.
  int Between(int min, int max);
  bool Chance(double percent);
  // An index, as likely as its share of the weights.
  size_t Weighted(const std::vector<double>& weights);
  // A row, as likely as its share of that column.
  Row Pick(const Rows& rows, std::string_view weightColumn);

 private:
  struct Engine;
  std::unique_ptr<Engine> _engine;
};

}  // namespace brisquel::server

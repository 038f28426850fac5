#pragma once

#include <string>

namespace brisquel::rules {

// An amount of a currency or item.
struct Reward {
  std::string code;
  int amount = 0;

  bool operator==(const Reward&) const = default;
};

}  // namespace brisquel::rules

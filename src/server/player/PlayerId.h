#pragma once

#include <cstdint>
#include <string>

namespace brisquel::server {

using PlayerId = int64_t;

// The id that other players see.
inline std::string PublicId(PlayerId player) {
  constexpr PlayerId kFirstPublicNumber = 100000;
  return "P" + std::to_string(kFirstPublicNumber + player);
}

}  // namespace brisquel::server

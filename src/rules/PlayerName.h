#pragma once

#include <algorithm>
#include <string_view>

namespace brisquel::rules {

inline constexpr int kShortestName = 2;
inline constexpr int kLongestName = 15;

// Letters and digits, as a name field takes them.
constexpr bool IsPlayerName(std::string_view name) {
  const auto isAllowed = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  return std::ssize(name) >= kShortestName && std::ssize(name) <= kLongestName && std::ranges::all_of(name, isAllowed);
}

}  // namespace brisquel::rules

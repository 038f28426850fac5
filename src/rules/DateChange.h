#pragma once

#include <cstdint>

// Moments are Unix seconds. A game day begins at 07:00 UTC.
namespace brisquel::rules {

inline constexpr int64_t kSecondsPerHour = 3600;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

// The number of the game day that holds this moment.
int64_t GameDay(int64_t moment);

// The next daily reset: 07:00:01 UTC today before 07:00, else tomorrow.
int64_t NextDateChange(int64_t now);

}  // namespace brisquel::rules

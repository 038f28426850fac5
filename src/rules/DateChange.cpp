/*
 * Shifts a moment back seven hours and floors it to days, so 06:59:59 still belongs to yesterday's
 * game day, even before 1970.
 */
#include "rules/DateChange.h"

#include <chrono>

namespace brisquel::rules {
namespace {

constexpr int64_t kDayStart = 7 * kSecondsPerHour;
constexpr int64_t kResetTime = kDayStart + 1;

}  // namespace

int64_t GameDay(int64_t moment) {
  return std::chrono::floor<std::chrono::days>(std::chrono::seconds(moment - kDayStart)).count();
}

int64_t NextDateChange(int64_t now) {
  return (GameDay(now) + 1) * kSecondsPerDay + kResetTime;
}

}  // namespace brisquel::rules

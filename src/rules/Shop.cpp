#include "rules/Shop.h"

#include <algorithm>

#include "rules/DateChange.h"

namespace brisquel::rules {
namespace {

// Since midnight UTC. The last is tomorrow's 07:00, so the small hours wait for the afternoon.
constexpr int64_t kRestockHours[] = {15, 23, 31};
constexpr int64_t kRestockDelay = 5;

}  // namespace

int64_t NextCapsulesRefresh(int64_t now, bool allSold) {
  if (allSold) return NextDateChange(now);
  const int64_t midnight = now - now % kSecondsPerDay;
  const int64_t hour = *std::ranges::upper_bound(kRestockHours, (now - midnight) / kSecondsPerHour);
  return midnight + hour * kSecondsPerHour + kRestockDelay;
}

int64_t BundleReopening(int64_t now, int days) {
  return NextDateChange(now) + (days - 1) * kSecondsPerDay;
}

}  // namespace brisquel::rules

/*
 * Books each address's new guests ahead in time and refuses those that would run over an hour
 * ahead.
 */
#include "server/auth/SignUpLimit.h"

#include <algorithm>

namespace brisquel::server {
namespace {

constexpr double kSecondsPerHour = 3600;
// Addresses are forgotten once they have rested, whenever the map has doubled.
constexpr size_t kFirstSweep = 1024;

}  // namespace

SignUpLimit::SignUpLimit(int perHour) : _spacing(perHour > 0 ? kSecondsPerHour / perHour : 0), _sweepAt(kFirstSweep) {}

bool SignUpLimit::Allow(const std::string& address, int64_t now) {
  if (_spacing == 0) return true;
  const double moment = static_cast<double>(now);
  const auto known = _busyUntil.find(address);
  // At 4 per hour the spacing is 900: four guests at moment 0 reach 3600, a fifth would reach 4500
  // and is refused until 900.
  const double busyUntil = std::max(known == _busyUntil.end() ? moment : known->second, moment) + _spacing;
  if (busyUntil - moment > kSecondsPerHour) return false;
  _busyUntil[address] = busyUntil;
  if (_busyUntil.size() >= _sweepAt) ForgetRested(moment);
  return true;
}

void SignUpLimit::ForgetRested(double now) {
  std::erase_if(_busyUntil, [now](const auto& entry) { return entry.second <= now; });
  _sweepAt = std::max(kFirstSweep, 2 * _busyUntil.size());
}

}  // namespace brisquel::server

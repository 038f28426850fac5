#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace brisquel::server {

// How fast one address may make new guests: an hour's worth at once, then one in each share of an hour. A household
// never meets it; a script that would fill the store with players does at once.
class SignUpLimit {
 public:
  explicit SignUpLimit(int perHour);

  // Counts a new guest of that address, or gives false and counts nothing when it has made its share of late.
  bool Allow(const std::string& address, int64_t now);

 private:
  void ForgetRested(double now);

  double _spacing = 0;  // Seconds per guest; 0 sets no limit.
  // Each guest moves its address's time on by _spacing, from now at the earliest. It may run an hour ahead of now.
  std::unordered_map<std::string, double> _busyUntil;
  size_t _sweepAt;
};

}  // namespace brisquel::server

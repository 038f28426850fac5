#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace brisquel::server {

inline constexpr int kMaxLunchboxSlots = 5;

struct LoginBonus {
  int step = 0;
  int64_t nextLogin = 0;  // Due once this has passed.
  bool claimed = false;   // The next date change then moves on a step.
};

struct DailyTask {
  int games = 0;
  int step = 0;
  int daysCompleted = 0;
};

struct LunchboxSlot {
  std::string code;  // "" when empty.
  std::optional<int64_t> unlockDate;
};

struct Lunchboxes {
  std::array<LunchboxSlot, kMaxLunchboxSlots> slots;
  int bar = 0;
  std::set<std::string> claimedBarRewards;
};

// Its text and rewards are in the tables "mail" and "mailrewards".
struct Mail {
  int code = 0;
  int64_t expires = 0;
};

}  // namespace brisquel::server

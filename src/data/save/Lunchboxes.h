/*
 * Describes a lunchbox slot and the calls that find, fill and clear one.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"

namespace brisquel::save {

inline constexpr int kMaxLunchboxSlots = 5;

struct Lunchbox {
  bool IsEmpty() const { return code.empty(); }
  // Without a date it is never ready; at the very moment of the date it is.
  bool IsReady() const { return unlockDate && Clock::Now() >= *unlockDate; }

  std::string code;
  std::optional<Date> unlockDate;
};

// Slots count from 1.
int LunchboxSlots();
Lunchbox LunchboxIn(int slot);
// None when all the player's slots are taken.
std::optional<int> FreeLunchboxSlot();
// Its unlock time starts now.
void PutLunchbox(int slot, std::string_view code);
void EmptyLunchboxSlot(int slot);

}  // namespace brisquel::save

/*
 * Keeps a lunchbox slot as two keys, a code and an unlock date. An empty code marks the slot as
 * free, which is what the search for a slot goes by.
 */
#include "data/save/Lunchboxes.h"

#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/SaveKeys.h"

namespace brisquel::save {

namespace {

constexpr int kStartingSlots = 3;

}  // namespace

int LunchboxSlots() {
  return GameSaveManager::LoadValueFromFile(keys::kLunchboxSlots, kStartingSlots);
}

Lunchbox LunchboxIn(int slot) {
  return {.code = GameSaveManager::LoadValueFromFile(keys::kLunchboxCode(slot), ""),
          .unlockDate = GameSaveManager::LoadDate(keys::kLunchboxUnlockDate(slot))};
}

std::optional<int> FreeLunchboxSlot() {
  // The lowest free slot wins: with 2 and 3 free it gives 2.
  for (int slot = 1; slot <= LunchboxSlots(); ++slot) {
    if (LunchboxIn(slot).IsEmpty()) return slot;
  }
  return std::nullopt;
}

// Replaces whatever the slot holds. The date is fixed here, so a lunchbox of 8 hours put in at
// 10:00 is ready from 18:00.
void PutLunchbox(int slot, std::string_view code) {
  const Date unlockDate = Clock::Now() + std::chrono::hours(GeneralInfo::GetLunchboxUnlockHours(code));
  GameSaveManager::SaveKeyToFile(keys::kLunchboxCode(slot), code);
  GameSaveManager::SaveDate(keys::kLunchboxUnlockDate(slot), unlockDate);
}

void EmptyLunchboxSlot(int slot) {
  GameSaveManager::SaveKeyToFile(keys::kLunchboxCode(slot), "");
  GameSaveManager::SaveKeyToFile(keys::kLunchboxUnlockDate(slot), "");
}

}  // namespace brisquel::save

#pragma once

#include "levels/adventure/LevelResult.h"
#include "levels/panels/WinSummary.h"

namespace brisquel {

// Applies to the save a win that the server has accepted, and syncs.
WinSummary SaveWin(const LevelResult& result);
// Counts a won game towards the daily task; the caller syncs.
void UpdateDailyTask();

}  // namespace brisquel

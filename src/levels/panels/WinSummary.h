#pragma once

#include <string>
#include <vector>

#include "rules/Experience.h"
#include "rules/Reward.h"

namespace brisquel {

// A preference that is set by a new best score, until the win panel has shown it.
inline constexpr char kNewRecordPreference[] = "NewRecordScore";

// What the win panel tells.
struct WinSummary {
  int score = 0;
  int stars = 0;
  // The level's best score and emblem, this play included.
  int record = 0;
  int decorations = 0;
  rules::Experience experienceBefore;
  int gainedXp = 0;
  // Those of a first clear begin with its Embers and Golives.
  std::vector<rules::Reward> rewards;
  bool firstTimeClear = false;
  std::string lunchboxCode;
  // It found no free slot, and may take the place of another.
  bool lunchboxReplaceable = false;
};

}  // namespace brisquel

#pragma once

#include <functional>
#include <optional>

#include "core/link/Field.h"
#include "core/link/Reply.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"

namespace brisquel {

// A board that the save holds a copy of. It is fetched at most every half hour, unless a play has made it due.
struct Leaderboard {
  bool IsRefreshDue() const;
  // Imports it, then calls back. After a failure it is still due.
  void Refresh(const Field& message, EndCallback onStored) const;

  const char* path;
  // The player table that the reply is stored as.
  const char* table;
  const char* refreshKey;
};

// Draws a position into the kit's <leaderboardrow>, tinted if it is the player's. A missing or empty one reads "---".
void FillLeaderboardRow(const Handle<Node>& row, const std::optional<Json>& entry);

}  // namespace brisquel

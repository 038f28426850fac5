#pragma once

#include <functional>
#include <string>

#include "core/link/Reply.h"
#include "rules/LevelId.h"

namespace brisquel {

namespace keys {
// What the start of a level leaves for the scene "Gameplay".
inline constexpr char kLevelLunchbox[] = "adventure.gameData.lunchbox";
inline constexpr char kLevelPops[] = "adventure.gameData.pops";
inline constexpr char kLevelCleared[] = "adventure.gameData.cleared";
}  // namespace keys

// The way into an adventure level, from the map and from a result panel alike.
class LevelStart {
 public:
  static constexpr char kScene[] = "Gameplay";

  // Saves the server's energy, with what the wait has earned, and syncs.
  static void SyncEnergy(EndCallback onSynced);
  // Whether the last sync found a point to spend. A meter whose clock runs ahead may count one that the server does
  // not give yet, and the server refuses a start without it.
  static bool ServerHasEnergy();

  // Asks the server, which refuses a player without energy. On success it spends one energy, selects the level, saves
  // the keys above, moves the pops-luck boost on, runs the callback, syncs and loads the scene. The reply belongs to
  // the callback's screen: once that has gone, it keeps the start and loads nothing.
  static void Request(rules::LevelId level, EndCallback onStarted);

  // The game manager's selection.
  static rules::LevelId SelectedLevel();
  // Whether the level that was started last had been cleared before.
  static bool WasCleared();
};

}  // namespace brisquel

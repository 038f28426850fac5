/*
 * Walks a cached board from the top and stores the current time under the given key if the score
 * would alter a row.
 */
#include "levels/play/Leaderboards.h"

#include "core/save/GameSaveManager.h"
#include "data/save/Profile.h"

namespace brisquel {

namespace {

bool WouldChange(const Json& board, int positions, int score) {
  for (int position = 1; position <= positions; ++position) {
    const std::optional<Json> row = board.Find(std::to_string(position));
    // An equal score doesn't displace a row, and the player's own row, if at least as good, ends
    // the search.
    if (!row || row->Size() == 0 || (*row)["playerScore"].Int() < score) return true;
    if ((*row)["playerPublicID"].Text() == save::PublicId()) return false;
  }
  return false;
}

}  // namespace

void CheckLeaderboard(const Json& board, int positions, int score, std::string_view lastRefreshKey) {
  if (WouldChange(board, positions, score)) GameSaveManager::SaveDate(lastRefreshKey, Clock::Now());
}

}  // namespace brisquel

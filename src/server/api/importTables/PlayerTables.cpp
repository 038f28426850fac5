#include "server/api/importTables/PlayerTables.h"

namespace brisquel::server {

const std::vector<PlayerTable>& AllPlayerTables() {
  static const std::vector<PlayerTable> kAll = [] {
    std::vector<PlayerTable> all;
    // The profile comes first: the game needs its public id to find itself on a leaderboard.
    for (const auto& group : {ProfileTables(), HomeTables(), AdventureTables(), ShopTables()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return kAll;
}

}  // namespace brisquel::server

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/api/Call.h"

namespace brisquel::server {

// One view of a player's state, as the game imports it. An import never deletes a key, so a table sends its rows at
// zero too.
struct PlayerTable {
  std::string name;
  std::function<Rows(const Call&)> rows;
};

const std::vector<PlayerTable>& AllPlayerTables();

std::vector<PlayerTable> ProfileTables();
std::vector<PlayerTable> HomeTables();
std::vector<PlayerTable> AdventureTables();
std::vector<PlayerTable> ShopTables();

Rows LevelLeaderboards(const Call& call);
Rows EndlessLeaderboard(const Call& call);

inline Rows OneRow(Row row) {
  return Rows(1, std::move(row));
}

}  // namespace brisquel::server

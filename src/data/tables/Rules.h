#pragma once

#include <map>

#include "data/save/SaveKeys.h"
#include "data/tables/Shapes.h"

namespace brisquel::tables {

// Writes a table's keys into the save's memory.
using Rule = std::function<void(const Rows& rows)>;
using RulesByTable = std::map<std::string, Rule, std::less<>>;

inline constexpr char kPlayerTablePrefix[] = "player_";
inline constexpr char kMailboxTable[] = "player_mailbox";

// One key, holding JSON.
Rule Store(std::string key, Shape shape);
// Plain keys, from a table of one row. Of several rows, the last stands.
using PlainKeys = std::vector<std::pair<std::string, Cell>>;
Rule Plain(PlainKeys keys);
// Plain keys that end in each row's code.
Rule Coded(Cell code, std::vector<std::pair<KeyFamily, Cell>> families);
Rule Both(Rule first, Rule second);

RulesByTable InfoTables();
// Together these are the player's tables.
RulesByTable ProfileTables();
RulesByTable AdventureTables();
RulesByTable ShopTables();
RulesByTable HomeTables();

}  // namespace brisquel::tables

/*
 * Loads a folder of JSON tables into memory at construction and looks up rows by linear search.
 * Find and Get hand out pointers and references into the stored rows, valid as long as the table
 * lives.
 */
#include "server/data/Tables.h"

#include <algorithm>

#include "server/Refusal.h"
#include "server/data/Digest.h"
#include "server/data/Files.h"

namespace brisquel::server {
namespace {

constexpr char kNoSuchRow[] = "unknown code";

// Compares as text, so a key of 2 matches both 2 and "2". A key without cells matches every row,
// and a row lacking a key's column refuses the request.
bool Matches(const Row& row, const Row& key) {
  return std::ranges::all_of(key.Cells(), [&](const Cell& cell) { return row.Text(cell.column) == cell.text; });
}

}  // namespace

Rows Table::Where(const Row& key) const {
  Rows rows;
  for (const Row& row : _rows) {
    if (Matches(row, key)) rows.push_back(row);
  }
  return rows;
}

const Row* Table::Find(const Row& key) const {
  const auto found = std::ranges::find_if(_rows, [&](const Row& row) { return Matches(row, key); });
  return found == _rows.end() ? nullptr : &*found;
}

const Row& Table::Get(const Row& key) const {
  const Row* row = Find(key);
  Require(row, kNoSuchRow);
  return *row;
}

const Row& Table::Get(std::string_view code) const {
  // The first row names the first column, so an empty table must be turned away before it is
  // asked.
  Require(!_rows.empty(), kNoSuchRow);
  return Get({{_rows.front().Cells().front().column, code}});
}

Tables::Tables(const std::filesystem::path& folder) {
  Load(folder, true);
  Load(folder / "server", false);
}

const Table& Tables::operator[](std::string_view name) const {
  const auto table = _tables.find(name);
  // A wrong table name is an error in the calling code, not a refusal.
  if (table == _tables.end()) throw std::logic_error("no table named " + std::string(name));
  return table->second;
}

void Tables::Load(const std::filesystem::path& folder, bool published) {
  // Does not descend into subfolders, so the first pass leaves "server" to the second.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem();
    try {
      const std::string text = ReadFile(entry).value();
      // Both folders share one set of names, so a table cannot be in each.
      if (!_tables.emplace(name, Table(TableFromJson(text))).second) throw std::runtime_error("the name is taken");
      if (published) _published[name] = ContentVersion(text);
    } catch (const std::exception& error) {
      throw std::runtime_error(entry.path().string() + ": " + error.what());
    }
  }
}

}  // namespace brisquel::server

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "server/data/Row.h"

namespace brisquel::server {

// A static table. A key is a few cells that a row must have, as in {{"UpgradeType", "EVO"}, {"UpgradeStep", 2}}.
class Table {
 public:
  explicit Table(Rows rows) : _rows(std::move(rows)) {}

  const Rows& All() const { return _rows; }
  Rows Where(const Row& key) const;
  const Row* Find(const Row& key) const;
  // Refuses the request when there is no such row, so a code sent by the game needs no other check.
  const Row& Get(const Row& key) const;
  // By the first column.
  const Row& Get(std::string_view code) const;

 private:
  Rows _rows;
};

// The files of content/tables. Those in its folder "server" are never sent to the game.
class Tables {
 public:
  explicit Tables(const std::filesystem::path& folder);

  const Table& operator[](std::string_view name) const;
  // The row of "settings" with this code; its value is in the column "SettingsValue".
  const Row& Setting(std::string_view code) const { return (*this)["settings"].Get(code); }

  // The name and version of each table that the game imports.
  const std::map<std::string, int>& Published() const { return _published; }

 private:
  void Load(const std::filesystem::path& folder, bool published);

  std::map<std::string, Table, std::less<>> _tables;
  std::map<std::string, int> _published;
};

}  // namespace brisquel::server

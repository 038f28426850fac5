#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

// The words in which the rules say what JSON a table's rows become. Every leaf they make is a text.
namespace brisquel::tables {

using Rows = std::vector<Json>;

// What is read from one row. A plain name stands for that column's text; a missing column throws.
class Cell {
 public:
  using Reader = std::function<Json(const Json& row)>;

  Cell(const char* column) : Cell(std::string(column)) {}
  Cell(std::string column);
  explicit Cell(Reader read) : _read(std::move(read)) {}

  Json Read(const Json& row) const { return _read(row); }

 private:
  Reader _read;
};

// A whole number, plus an offset.
Cell Number(std::string column, int offset = 0);
// Unix seconds, stored as a date text. The optional one may be empty.
Cell DateOf(std::string column);
Cell OptionalDateOf(std::string column);
Cell Fixed(std::string text);
// An object of these members.
Cell Record(std::vector<std::pair<std::string, Cell>> members);

// What is made of several rows.
using Shape = std::function<Json(const Rows& rows)>;

// Throws unless there is exactly one row.
Shape Only(Cell cell);
Shape First(Cell cell);
Shape Last(Cell cell);
Shape ListOf(Cell cell);
// An object with a member for each code, in order of first appearance, made of the rows that have this code.
Shape By(Cell code, Shape shape);
// The same where a code has only one row.
Shape By(Cell code, Cell cell);
// The members "1" to "n" of an object, in that order. Throws unless these are all its members.
Json InNumberOrder(const Json& object);

struct Group {
  std::string code;
  Rows rows;
};
// Neighbouring rows with the same code.
std::vector<Group> Runs(const Rows& rows, const Cell& code);

}  // namespace brisquel::tables

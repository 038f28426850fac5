/*
 * Builds cells and reads them back by column with a check of their kind. Scalars are kept as text
 * whatever their type, and the typed getters parse that text on each call. A column that is
 * missing or does not fit ends in a Refusal, so callers get a usable value or an exception.
 */
#include "server/data/Row.h"

#include <algorithm>
#include <charconv>

#include "server/Refusal.h"

namespace brisquel::server {
namespace {

[[noreturn]] void RefuseColumn(std::string_view column) {
  throw Refusal(rules::error_code::kMalformed, "missing or bad " + std::string(column));
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12a" stops at the "a" and gives none, as does "2.0" read as
  // an int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

Cell::Cell(std::string name, Kind cellKind, std::string value, Rows children)
    : column(std::move(name)), kind(cellKind), text(std::move(value)), rows(std::move(children)) {}
Cell::Cell(std::string name, std::string_view value) : Cell(std::move(name), Kind::kText, std::string(value), {}) {}
// Without this overload a string literal would turn into a bool, which C++ prefers to a
// string_view, and be stored as "Y".
Cell::Cell(std::string name, const char* value) : Cell(std::move(name), std::string_view(value)) {}
Cell::Cell(std::string name, bool flag) : Cell(std::move(name), flag ? "Y" : "N") {}
// A date that is absent becomes an empty text cell, not a number, so Date refuses to read it back.
Cell::Cell(std::string name, const std::optional<int64_t>& date)
    : Cell(std::move(name), date ? Kind::kNumber : Kind::kText, date ? std::to_string(*date) : "", {}) {}
// An int would otherwise fit bool and int64_t equally well, and the call would be ambiguous.
Cell::Cell(std::string name, int number) : Cell(std::move(name), int64_t{number}) {}
Cell::Cell(std::string name, int64_t number) : Cell(std::move(name), Kind::kNumber, std::to_string(number), {}) {}

const std::string& Row::Text(std::string_view column) const {
  const Cell& cell = Get(column);
  // Numbers pass too, giving their digits; Int, Date and Number rely on this.
  if (cell.kind != Cell::Kind::kText && cell.kind != Cell::Kind::kNumber) RefuseColumn(column);
  return cell.text;
}

int Row::Int(std::string_view column, int min, int max) const {
  const auto number = Parse<int>(Text(column));
  if (!number || *number < min || *number > max) RefuseColumn(column);
  return *number;
}

int64_t Row::Date(std::string_view column) const {
  return ParseWholeNumber(Text(column), 0, std::numeric_limits<int64_t>::max());
}

float Row::Number(std::string_view column) const {
  const auto number = Parse<float>(Text(column));
  if (!number) RefuseColumn(column);
  return *number;
}

const Rows& Row::List(std::string_view column) const {
  const Cell& cell = Get(column);
  if (cell.kind != Cell::Kind::kList) RefuseColumn(column);
  return cell.rows;
}

const Row& Row::Object(std::string_view column) const {
  const Cell& cell = Get(column);
  if (cell.kind != Cell::Kind::kObject) RefuseColumn(column);
  // An object cell holds its one row at the front of rows.
  return cell.rows.front();
}

// A replaced cell keeps its position, so the order of the columns stays as it was first set.
void Row::Set(Cell cell) {
  const auto old = std::ranges::find(_cells, cell.column, &Cell::column);
  if (old == _cells.end()) {
    _cells.push_back(std::move(cell));
  } else {
    *old = std::move(cell);
  }
}

// A linear search, with the reference pointing into this row: it lasts only until the row is
// changed or destroyed.
const Cell& Row::Get(std::string_view column) const {
  const auto cell = std::ranges::find(_cells, column, &Cell::column);
  if (cell == _cells.end()) RefuseColumn(column);
  return *cell;
}

int64_t ParseWholeNumber(std::string_view text, int64_t min, int64_t max) {
  const auto number = Parse<int64_t>(text);
  RequireWellFormed(number && *number >= min && *number <= max, "bad number");
  return *number;
}

}  // namespace brisquel::server

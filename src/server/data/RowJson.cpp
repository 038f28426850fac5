/*
 * Converts between rows and JSON by mutual recursion: rows hold cells, and list or object cells
 * hold rows again. The ordered JSON type keeps members in the order of the cells. RowFromJson
 * refuses bad input, while TableFromJson lets the parser's exceptions through to its caller.
 */
#include <nlohmann/json.hpp>

#include "server/Refusal.h"
#include "server/data/Row.h"

namespace brisquel::server {
namespace {

using Json = nlohmann::ordered_json;
using Kind = Cell::Kind;

constexpr int kMaxDepth = 8;

Json Write(const Rows& rows);

Json Write(const Row& row) {
  Json object = Json::object();
  for (const Cell& cell : row.Cells()) {
    Json& value = object[cell.column];
    if (cell.kind == Kind::kText) value = cell.text;
    // The stored digits are parsed so that they are written as 12 and not as "12".
    if (cell.kind == Kind::kNumber) value = Json::parse(cell.text);
    if (cell.kind == Kind::kList) value = Write(cell.rows);
    if (cell.kind == Kind::kObject) value = Write(cell.rows.front());
  }
  return object;
}

Json Write(const Rows& rows) {
  Json array = Json::array();
  for (const Row& row : rows) array.push_back(Write(row));
  return array;
}

Row ReadRow(const Json& object);

Cell ReadCell(const std::string& column, const Json& value) {
  // Kept as the text the library writes for it, for the getters of Row to parse later.
  if (value.is_number()) return {column, Kind::kNumber, value.dump(), {}};
  if (value.is_object()) return {column, Kind::kObject, "", Rows(1, ReadRow(value))};
  if (value.is_array()) {
    Rows rows;
    // ReadRow refuses an element that is not an object, so an array of plain numbers or strings
    // does not pass.
    for (const Json& element : value) rows.push_back(ReadRow(element));
    return {column, Kind::kList, "", std::move(rows)};
  }
  // Null and the JSON booleans end here; flags travel as "Y" and "N".
  RequireWellFormed(value.is_string(), "bad JSON value");
  return {column, value.get_ref<const std::string&>()};
}

Row ReadRow(const Json& object) {
  RequireWellFormed(object.is_object(), "JSON object expected");
  Row row;
  for (const auto& member : object.items()) row.Set(ReadCell(member.key(), member.value()));
  return row;
}

}  // namespace

std::string ToJson(const Rows& rows) {
  return Write(rows).dump();
}

std::string ToJson(const std::vector<Rows>& lists) {
  Json array = Json::array();
  for (const Rows& rows : lists) array.push_back(Write(rows));
  return array.dump();
}

Row RowFromJson(std::string_view json) {
  // Runs during parsing, so deep nesting is refused before ReadRow and ReadCell recurse into it.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    RequireWellFormed(depth <= kMaxDepth, "JSON nested too deeply");
    return true;
  };
  // With exceptions off, malformed text gives a discarded value, which is no object, so ReadRow
  // refuses it.
  return ReadRow(Json::parse(json, limitDepth, false));
}

Rows TableFromJson(std::string_view json) {
  const Json table = Json::parse(json);
  const Json& columns = table.at("columns");
  Rows rows;
  for (const Json& values : table.at("rows")) {
    if (values.size() != columns.size())
      throw std::runtime_error("this row does not fit the columns: " + values.dump());
    Row& row = rows.emplace_back();
    // Columns ["Code", "Count"] with the values ["A", 3] make a row with Code "A" and Count 3.
    for (size_t i = 0; i < columns.size(); ++i) row.Set(ReadCell(columns[i], values.at(i)));
  }
  return rows;
}

}  // namespace brisquel::server

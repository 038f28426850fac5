/*
 * Builds the cells and shapes that turn table rows into JSON. A Cell reads one row and a Shape
 * takes several; By joins them by splitting the rows into groups and giving each group to an inner
 * shape, which may be another By. Nothing is read until the finished shape is called with rows, so
 * errors in the data show up then and not while the rules are built.
 */
#include "data/tables/Shapes.h"

#include <map>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"

namespace brisquel::tables {
namespace {

// Gathers rows by code even when they stand apart: A, B, A gives A with two rows, then B. The map
// holds positions in the vector, because its own order is alphabetical and the groups must keep
// the order of first appearance.
std::vector<Group> Groups(const Rows& rows, const Cell& code) {
  std::vector<Group> groups;
  std::map<std::string, size_t> places;
  for (const Json& row : rows) {
    const auto [place, isNew] = places.try_emplace(code.Read(row).Text(), groups.size());
    if (isNew) groups.push_back({place->first, {}});
    groups[place->second].rows.push_back(row);
  }
  return groups;
}

Json DateText(const Json& seconds) {
  return FormatDate(FromUnixSeconds(seconds.Long()));
}

}  // namespace

Cell::Cell(std::string column) : _read([column](const Json& row) { return Json(row[column].Text()); }) {}

// Widened before the addition, so that a large number plus the offset does not overflow an int.
Cell Number(std::string column, int offset) {
  return Cell([=](const Json& row) { return Json(std::to_string(int64_t{row[column].Int()} + offset)); });
}

Cell DateOf(std::string column) {
  return Cell([=](const Json& row) { return DateText(row[column]); });
}

Cell OptionalDateOf(std::string column) {
  return Cell([=](const Json& row) { return row[column].Text().empty() ? Json("") : DateText(row[column]); });
}

Cell Fixed(std::string text) {
  return Cell([=](const Json&) { return Json(text); });
}

Cell Record(std::vector<std::pair<std::string, Cell>> members) {
  return Cell([=](const Json& row) {
    Json record = Json::Object();
    for (const auto& [name, cell] : members) record.Set(name, cell.Read(row));
    return record;
  });
}

Shape Only(Cell cell) {
  return [=](const Rows& rows) {
    // By makes a group only for a code it has met, so the rows it passes here are never empty.
    if (rows.size() > 1) throw Error("a table repeats a code, in the row {}", rows[1].Dump());
    return cell.Read(rows.front());
  };
}

Shape First(Cell cell) {
  return [=](const Rows& rows) { return ListOf(cell)(rows).Items().front(); };
}

Shape Last(Cell cell) {
  return [=](const Rows& rows) { return ListOf(cell)(rows).Items().back(); };
}

Shape ListOf(Cell cell) {
  return [=](const Rows& rows) {
    Json list = Json::Array();
    for (const Json& row : rows) list.Append(cell.Read(row));
    return list;
  };
}

Shape By(Cell code, Shape shape) {
  return [=](const Rows& rows) {
    Json object = Json::Object();
    for (const Group& group : Groups(rows, code)) object.Set(group.code, shape(group.rows));
    return object;
  };
}

Shape By(Cell code, Cell cell) {
  return By(std::move(code), Only(std::move(cell)));
}

// Looking up each number from 1 to the size proves that there are no others: members 1, 2, 4 have
// size 3, and the lookup of "3" throws.
Json InNumberOrder(const Json& object) {
  Json ordered = Json::Object();
  for (int number = 1; number <= object.Size(); ++number) {
    const std::string name = std::to_string(number);
    ordered.Set(name, object[name]);
  }
  return ordered;
}

// Unlike Groups, starts anew when a code returns: A, B, A gives three runs, so a caller can tell
// that the rows were apart.
std::vector<Group> Runs(const Rows& rows, const Cell& code) {
  std::vector<Group> runs;
  for (const Json& row : rows) {
    std::string text = code.Read(row).Text();
    if (runs.empty() || runs.back().code != text) runs.push_back({std::move(text), {}});
    runs.back().rows.push_back(row);
  }
  return runs;
}

}  // namespace brisquel::tables

#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel::server {

class Row;
using Rows = std::vector<Row>;

// A named value of a row.
struct Cell {
  enum class Kind { kText, kNumber, kList, kObject };

  Cell(std::string name, std::string_view value);
  Cell(std::string name, const char* value);
  Cell(std::string name, bool flag);                           // "Y" or "N".
  Cell(std::string name, const std::optional<int64_t>& date);  // "" for none.
  Cell(std::string name, int number);
  Cell(std::string name, int64_t number);
  Cell(std::string name, Kind cellKind, std::string value, Rows children);

  std::string column;
  Kind kind;
  std::string text;
  Rows rows;  // A list's rows, or an object as one row.
};

// A JSON object with its members in order: a row of a table, of a reply or of a request.
// Asking for a column that is missing, or that holds something else, refuses the request.
class Row {
 public:
  Row() = default;
  Row(std::initializer_list<Cell> cells) : _cells(cells) {}

  const std::string& Text(std::string_view column) const;
  int Int(std::string_view column, int min = std::numeric_limits<int>::min(),
          int max = std::numeric_limits<int>::max()) const;
  int64_t Date(std::string_view column) const;
  float Number(std::string_view column) const;
  bool Flag(std::string_view column) const { return Text(column) == "Y"; }
  const Rows& List(std::string_view column) const;
  const Row& Object(std::string_view column) const;

  // Replaces the cell of that column, or adds it.
  void Set(Cell cell);
  const std::vector<Cell>& Cells() const { return _cells; }

 private:
  const Cell& Get(std::string_view column) const;

  std::vector<Cell> _cells;
};

// Takes plain decimal digits, with an optional "-", within the range; refuses the request otherwise.
int64_t ParseWholeNumber(std::string_view text, int64_t min, int64_t max);

std::string ToJson(const Rows& rows);
std::string ToJson(const std::vector<Rows>& lists);
// Refuses the request unless the text is an object whose arrays hold only objects.
Row RowFromJson(std::string_view json);
// Reads {"columns": [...], "rows": [[...], ...]}.
Rows TableFromJson(std::string_view json);

}  // namespace brisquel::server

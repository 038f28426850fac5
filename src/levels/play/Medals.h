#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

namespace brisquel {

// How often each medal was won in a play, by its decoration code, in the order of the decorations table.
class Medals {
 public:
  using Count = std::pair<std::string, int>;

  // Every medal of the decorations table, at 0.
  static Medals FromTable();

  void Add(const std::string& code);
  int CountOf(std::string_view code) const;
  const std::vector<Count>& Counts() const { return _counts; }

 private:
  std::vector<Count> _counts;
};

// The list "Decorations" of a result: the medals won, in the table's order.
Json MedalsToJson(const Medals& medals);
// Adds them to the player's totals, those not won as 0; the caller syncs.
void SaveMedals(const Medals& medals);

}  // namespace brisquel

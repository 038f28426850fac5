/*
 * Works out the passes of a <repeat>: Rounds gives each its parameters and its shift, and Offset
 * later applies that shift to a node made in the pass.
 */
#include "packer/markup/Repeat.h"

#include "packer/markup/Nodes.h"
#include "packer/support/ContentError.h"

namespace brisquel::packer {

void Round::Offset(Element& node) const {
  if (node.tag != kNode || (x == 0 && y == 0)) return;
  // A node without `at` counts as being at 0 0. With "5 5" and a shift of 10 and 20, it ends at
  // "15 25".
  std::vector<double> at = node.Get("at").empty() ? std::vector{0.0, 0.0} : node.Numbers("at", 2);
  node.Set("at", fmt::format("{:g} {:g}", at[0] + x, at[1] + y));
}

std::vector<Round> Rounds(const Element& repeat, const Parameters& outer) {
  repeat.AllowOnly({"count", "each", "from", "step", "columns", "as"});
  if (repeat.Has("count") && repeat.Has("each")) throw ContentError(repeat.src, "give either count or each");
  const std::vector<std::string> items = Words(repeat.Get("each"));
  const std::vector<double> step = repeat.Numbers("step", 2);
  // With `each`, one round per word, which also keeps items[index] in range; with neither
  // attribute, no rounds at all.
  const int count = repeat.Number("count", items.size());
  const int first = repeat.Number("from", 0);
  const int columns = repeat.Number("columns", 0);

  std::vector<Round> rounds;
  for (int index = 0; index < count; ++index) {
    Round round{.parameters = outer,
                .x = step[0] * (columns > 0 ? index % columns : index),
                .y = step[1] * (columns > 0 ? index / columns : index)};
    round.parameters["i"] = std::to_string(first + index);
    if (!items.empty()) round.parameters["item"] = items[index];
    // A <repeat> inside another overwrites `i`, so a name of its own keeps the outer value within
    // reach.
    if (repeat.Has("as")) round.parameters[repeat.Get("as")] = round.parameters[items.empty() ? "i" : "item"];
    rounds.push_back(std::move(round));
  }
  return rounds;
}

}  // namespace brisquel::packer

#pragma once

#include <vector>

#include "packer/markup/Parameters.h"

namespace brisquel::packer {

// One pass through the body of a <repeat>.
struct Round {
  Parameters parameters;
  double x = 0;
  double y = 0;

  // Moves a node that this round made.
  void Offset(Element& node) const;
};

std::vector<Round> Rounds(const Element& repeat, const Parameters& outer);

}  // namespace brisquel::packer

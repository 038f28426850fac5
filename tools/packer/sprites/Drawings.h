#pragma once

#include <map>
#include <string>

#include "packer/support/Element.h"

namespace brisquel::packer {

// The markup of each child of <defs>, by id.
using Drawings = std::map<std::string, std::string>;

// A symbol's body with the definitions that it uses and no others, after the symbol's swaps.
std::string ComposeDrawing(const Element& symbol, const Drawings& own, const Drawings& parts);

}  // namespace brisquel::packer

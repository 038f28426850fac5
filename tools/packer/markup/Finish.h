#pragma once

#include "packer/markup/Library.h"

namespace brisquel::packer {

// The last step for an expanded tree: applies styles, drops empty attributes, unwraps text, and puts each node's
// components before its children.
void Finish(Element& element, const Library& library, const std::string& bundle);

}  // namespace brisquel::packer

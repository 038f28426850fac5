#pragma once

#include "packer/markup/Library.h"

namespace brisquel::packer {

// A template or scene of the library in its flat form: nothing but nodes and components.
Element Expand(const Library& library, const std::string& bundle, const Element& declaration);

}  // namespace brisquel::packer

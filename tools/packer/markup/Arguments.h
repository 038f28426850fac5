#pragma once

#include "packer/markup/Library.h"
#include "packer/markup/Parameters.h"

namespace brisquel::packer {

// An element's text travels between widgets as this attribute.
inline constexpr char kText[] = "text";

// One use of a widget: the caller's attributes on top of the definition's.
struct Arguments {
  // What the definition's body can substitute.
  Parameters parameters;
  Attributes values;
};

Arguments Bind(const Definition& definition, const Element& call);

}  // namespace brisquel::packer

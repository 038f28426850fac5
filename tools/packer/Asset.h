#pragma once

#include <string>

#include "packer/support/Cache.h"
#include "packer/support/Element.h"

namespace brisquel::packer {

// One entry of a bundle's index, and for assets that have files, how to make them.
struct Asset {
  Element entry;
  // A rendered file "0.png" is packed as "<stem>.0.png".
  std::string stem;
  // The hash of everything that the rendering depends on.
  std::string key;
  Renderer render;
};

}  // namespace brisquel::packer

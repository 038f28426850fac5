#pragma once

#include <filesystem>
#include <string>

#include "packer/support/Element.h"

namespace brisquel::packer {

// A self-contained SVG document and the size at which to draw it.
struct Picture {
  // Raise this when Render changes, so that cached sprites are made again.
  static constexpr int kVersion = 1;

  std::string svg;
  double width = 0;
  double height = 0;
  double density = 1;

  // Writes "0.png" and its halvings, with premultiplied alpha. Returns `levels`, `bounds` and `opaque`.
  Attributes Render(const std::filesystem::path& folder) const;
};

}  // namespace brisquel::packer

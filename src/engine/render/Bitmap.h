#pragma once

#include <cstdint>
#include <vector>

namespace brisquel {

// Premultiplied RGBA pixels, the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace brisquel

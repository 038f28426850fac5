#pragma once

#include <cstdint>
#include <vector>

namespace brisquel {

// How much of each pixel a shape covers.
struct Coverage {
  Coverage(int columns, int rows) : width(columns), height(rows), values(columns * rows) {}

  uint8_t* Row(int y) { return &values[y * width]; }
  const uint8_t* Row(int y) const { return &values[y * width]; }

  int width;
  int height;
  std::vector<uint8_t> values;
};

// Grows a shape by a radius, with round corners. It must have a margin wider than the radius, rounded up.
// Stroking the letter's contours instead would leave holes in counters that are narrower than the pen.
Coverage Spread(const Coverage& shape, float radius);

}  // namespace brisquel

#pragma once

namespace brisquel {

// Past the last position comes the first, and before the first the last.
constexpr int WrapAround(int position, int count) {
  if (position >= count) return 0;
  return position < 0 ? count - 1 : position;
}

}  // namespace brisquel

#include "server/http/RequestHead.h"

#include <algorithm>

namespace brisquel::server {
namespace {

constexpr size_t kLineEndBytes = 2;  // "\r\n"

}  // namespace

bool RequestHead::Take(char byte) {
  if (_ended) return false;
  ++_size;
  ++_line;
  if (byte == '\n') {
    // A bare "\n" ends a line too.
    _ended = _line <= kLineEndBytes;
    ++_lines;
    _line = 0;
  }
  // Neither the request line nor the empty line is a header.
  const size_t headers = _lines - std::min<size_t>(_lines, 1) - (_ended ? 1 : 0);
  return _size <= kLargest && _line < kLongestLine + kLineEndBytes && headers <= kMostHeaders;
}

}  // namespace brisquel::server

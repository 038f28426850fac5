#include "server/http/RequestHead.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace brisquel::server {
namespace {

constexpr size_t kLineEndBytes = 2;  // "\r\n"
// Each may come once, and never both: a request with Transfer-Encoding is closed in any case.
constexpr std::array<std::string_view, 2> kFramingHeaders = {"content-length", "transfer-encoding"};
constexpr size_t kLongestFramingName = 17;

bool IsFold(char byte) {
  return byte == ' ' || byte == '\t';
}

}  // namespace

bool RequestHead::Take(char byte) {
  if (_ended) return false;
  ++_size;
  ++_line;
  const bool plain = FramingIsPlain(byte);
  if (byte == '\n') {
    // A bare "\n" ends a line too.
    _ended = _line <= kLineEndBytes;
    ++_lines;
    _line = 0;
  }
  // Neither the request line nor the empty line is a header.
  const size_t headers = _lines - std::min<size_t>(_lines, 1) - (_ended ? 1 : 0);
  return plain && _size <= kLargest && _line < kLongestLine + kLineEndBytes && headers <= kMostHeaders;
}

bool RequestHead::FramingIsPlain(char byte) {
  if (_lines == 0) return true;  // The request line.
  if (_line == 1) {
    // A line that begins with a space continues the header before it. Its text is read as a name too, in case a
    // reader takes it for a header of its own.
    if (IsFold(byte) && _framing) return false;
    _name.clear();
    _inName = true;
    _framing = false;
  }
  if (!_inName || IsFold(byte)) return true;
  if (byte == ':' || byte == '\r' || byte == '\n') {
    _inName = false;
    _framing = std::ranges::find(kFramingHeaders, _name) != kFramingHeaders.end();
    return !_framing || ++_framingHeaders <= 1;
  }
  if (_name.size() <= kLongestFramingName) _name += static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return true;
}

}  // namespace brisquel::server

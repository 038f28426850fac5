#include "server/http/RequestHead.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace brisquel::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Each may come once, and never both: a request with Transfer-Encoding is closed in any case.
constexpr std::array<std::string_view, 2> kFramingHeaders = {"content-length", "transfer-encoding"};
constexpr std::string_view kRangeHeader = "range";
constexpr size_t kLongestNameKept = 17;  // "transfer-encoding"

bool IsSpace(char byte) {
  return byte == ' ' || byte == '\t';
}

}  // namespace

bool RequestHead::Take(char byte) {
  if (_ended) return false;
  ++_size;
  ++_line;
  const bool plain = IsPlain(byte);
  if (byte == '\n') {
    // An empty request line is a request line still, which the library refuses.
    _ended = _lines > 0 && _line == kLineEnd.size();
    ++_lines;
    _line = 0;
  }
  _previous = byte;
  // Neither the request line nor the empty line is a header.
  const size_t headers = _lines - std::min<size_t>(_lines, 1) - (_ended ? 1 : 0);
  return plain && _size <= kLargest && _line < kLongestLine + kLineEnd.size() && headers <= kMostHeaders;
}

bool RequestHead::IsPlain(char byte) {
  _hides = false;
  if (_lines == 0) return true;
  // A line ends in "\r\n": the library passes over one that ends in "\n" alone, and others end a line at a lone "\r".
  if ((byte == '\n') != (_previous == '\r')) return false;
  if (_line == 1) {
    // A line that begins with a space continues the header before it, which the library reads as a header of its
    // own instead.
    if (IsSpace(byte)) return false;
    _name.clear();
    _inName = true;
    _spaced = false;
  }
  if (!_inName) return true;
  if (byte == ':') {
    _inName = false;
    if (_spaced) return false;
    _hides = _name == kRangeHeader;
    const bool framing = std::ranges::find(kFramingHeaders, _name) != kFramingHeaders.end();
    return !framing || ++_framingHeaders <= 1;
  }
  if (byte == '\r') {
    _inName = false;  // A line without a colon names no header.
  } else if (IsSpace(byte)) {
    _spaced = true;
  } else if (_name.size() <= kLongestNameKept) {
    _name += static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  }
  return true;
}

}  // namespace brisquel::server

#pragma once

#include <cstddef>
#include <string>

namespace brisquel::server {

// Counts the bytes of a request's head as they are read, so that a line that never ends, or a head of endless
// headers, is cut while it is read instead of once it is whole. The game's requests are a few hundred bytes.
class RequestHead {
 public:
  static constexpr size_t kLongestLine = 8 * 1024;
  static constexpr size_t kLargest = 64 * 1024;
  static constexpr size_t kMostHeaders = 100;

  // False once the byte takes the head past a bound, or makes its framing ambiguous.
  bool Take(char byte);

  // The empty line that ends the head has been taken.
  bool Ended() const { return _ended; }
  bool Started() const { return _size > 0; }

 private:
  // A header that says where a body ends. A second one, or one folded over lines, may be read by us one way and by a
  // proxy or the HTTP library another, so that a body passes for the next request.
  bool FramingIsPlain(char byte);

  size_t _size = 0;
  size_t _line = 0;  // Bytes of the current line, its line end included.
  size_t _lines = 0;
  bool _ended = false;

  std::string _name;  // Of the current header, lower case, while it is read.
  bool _inName = false;
  bool _framing = false;  // The current header, or the last, frames the body.
  size_t _framingHeaders = 0;
};

}  // namespace brisquel::server

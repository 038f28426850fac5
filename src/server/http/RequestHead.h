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
  // The byte last taken is the colon of a Range header, which must not reach the HTTP library: it refuses a range
  // that it cannot read, where every range is ignored here, since the game never asks for one and many would make a
  // reply many times its file. Without its colon the line names no header, and the library passes over it.
  bool HidesLast() const { return _hides; }

  // The empty line that ends the head has been taken.
  bool Ended() const { return _ended; }
  bool Started() const { return _size > 0; }

 private:
  // False when the byte makes a header line one that a proxy or the HTTP library may read another way than we do,
  // so that a body passes for the next request: a second header that says where the body ends, a line that
  // continues the one before, a space before a name's colon, or a line end that is not "\r\n". The request line
  // is the library's to judge, and it answers one that it cannot read.
  bool IsPlain(char byte);

  size_t _size = 0;
  size_t _line = 0;  // Bytes of the current line, its line end included.
  size_t _lines = 0;
  char _previous = '\0';
  bool _ended = false;
  bool _hides = false;

  std::string _name;  // Of the current header, lower case, while it is read.
  bool _inName = false;
  bool _spaced = false;  // The name so far holds a space.
  size_t _framingHeaders = 0;
};

}  // namespace brisquel::server

#pragma once

#include <unistd.h>

namespace brisquel {

// An open file, closed with this object. Negative when opening failed.
class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace brisquel

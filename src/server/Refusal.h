#pragma once

#include <stdexcept>
#include <string>

#include "rules/wire/Wire.h"

namespace brisquel::server {

// Ends a request with an error code, and undoes all that it changed.
// The reason travels as part 0 of the reply, so it must not quote the request.
class Refusal : public std::runtime_error {
 public:
  Refusal(const char* code, const std::string& reason) : runtime_error(reason), _code(code) {}
  const char* Code() const { return _code; }

 private:
  const char* _code;
};

[[noreturn]] inline void Refuse(const char* reason) {
  throw Refusal(rules::error_code::kRefused, reason);
}

inline void Require(bool condition, const char* reason) {
  if (!condition) Refuse(reason);
}

inline void RequireWellFormed(bool condition, const char* reason) {
  if (!condition) throw Refusal(rules::error_code::kMalformed, reason);
}

}  // namespace brisquel::server

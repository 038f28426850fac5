#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace brisquel {

// Ends the running handler or routine; the main loop logs it and goes on.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : Error(Formatted{}, format, fmt::make_format_args(args...)) {}

  // The calls that were running when it was raised, innermost first, one a line.
  std::string Stack() const;

 private:
  struct Formatted {};
  Error(Formatted, fmt::string_view format, fmt::format_args args);

  std::vector<void*> _stack;
};

}  // namespace brisquel

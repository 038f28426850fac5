#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace brisquel::packer {

// A fault in the content. The message begins with its place, "file:line".
class ContentError : public std::runtime_error {
 public:
  template <class... Values>
  ContentError(std::string_view place, fmt::format_string<Values...> message, Values&&... values)
      : runtime_error(fmt::format("{}: {}", place, fmt::format(message, std::forward<Values>(values)...))) {}
};

}  // namespace brisquel::packer

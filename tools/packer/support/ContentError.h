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

// Does the work, and gives the place to any failure that has none of its own.
void Blame(std::string_view place, const auto& work) {
  try {
    work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(place, "{}", error.what());
  }
}

}  // namespace brisquel::packer

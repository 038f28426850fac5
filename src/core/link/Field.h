#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace brisquel {

// One field of a request: a text, a whole number or JSON.
struct Field {
  Field(std::string value) : text(std::move(value)) {}
  Field(std::string_view value) : text(value) {}
  Field(const char* value) : text(value) {}
  Field(std::integral auto value) : text(std::to_string(value)) {}
  Field(const Json& value) : text(value.Dump()) {}
  // Endpoints differ in how they spell a flag.
  Field(bool) = delete;

  std::string text;
};

using Fields = std::vector<Field>;

}  // namespace brisquel

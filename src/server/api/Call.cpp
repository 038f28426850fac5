/*
 * Checks coded request fields, refusing a wrong one as malformed rather than as a broken game
 * rule.
 */
#include "server/api/Call.h"

#include <algorithm>

namespace brisquel::server {

const std::string& Request::OneOf(size_t field, std::initializer_list<std::string_view> choices) const {
  RequireWellFormed(std::ranges::find(choices, Text(field)) != choices.end(), "unknown choice");
  return Text(field);
}

int Request::Numbered(size_t field, char letter, int min, int max) const {
  const std::string_view code = Text(field);
  RequireWellFormed(code.starts_with(letter), "bad code");
  // With letter 'W', "W3" leaves "3" to parse, which must lie from min to max.
  return static_cast<int>(ParseWholeNumber(code.substr(1), min, max));
}

}  // namespace brisquel::server

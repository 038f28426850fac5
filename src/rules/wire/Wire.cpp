/*
 * Splits and joins the fields of messages, and sorts error codes into generic ones and the rest.
 */
#include "rules/wire/Wire.h"

#include <fmt/format.h>

namespace brisquel::rules {

bool IsGenericError(std::string_view code) {
  using namespace error_code;
  // An expired token and maintenance are not generic.
  return code == kMalformed || code == kRefused || code == kSignInFailed || code == kServerFault;
}

std::vector<std::string> SplitFields(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  // Each round cuts the front field off the view: "a#@##@#b" gives "a", "" and "b", and an empty
  // text gives one empty field.
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

std::string JoinFields(const std::vector<std::string>& fields) {
  return fmt::to_string(fmt::join(fields, kFieldSeparator));
}

}  // namespace brisquel::rules

/*
 * Splits a trimmed answer into parts once, then hands them out as text, number or JSON.
 */
#include "core/link/Reply.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "rules/wire/Wire.h"

namespace brisquel {

Reply::Reply(std::string_view body) : _parts(rules::SplitFields(Trim(body))) {}

const std::string& Reply::operator[](int index) const {
  // With three parts, indices 0 to 2 are valid and 3 throws.
  if (index < 0 || index >= Size()) throw Error("a reply of {} parts has no part {}", Size(), index);
  return _parts[index];
}

int Reply::IntAt(int index) const {
  return ParseInt((*this)[index]);
}

Json Reply::JsonAt(int index) const {
  return Json::Parse((*this)[index]);
}

}  // namespace brisquel

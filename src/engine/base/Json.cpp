/*
 * Wraps nlohmann's JSON value in a handle that is cheap to copy. Copies share one tree, and
 * reading a member or item gives a handle into that same tree. Changes go through Writable, which
 * first copies a value that other handles share, so they do not see the change.
 */
#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace brisquel {
namespace {

// Copying and writing recurse, so outside text may not nest without limit.
constexpr int kMaxDepth = 64;

}  // namespace

Json::Json() : _value(std::make_shared<Value>()) {}
// Makes a JSON string of the text. Parse is what reads text as JSON.
Json::Json(std::string_view text) : _value(std::make_shared<Value>(text)) {}
Json::Json(int64_t number) : _value(std::make_shared<Value>(number)) {}
Json::Json(double number) : _value(std::make_shared<Value>(number)) {}
Json::Json(bool flag) : _value(std::make_shared<Value>(flag)) {}

Json Json::Object(std::initializer_list<Member> members) {
  Json object(std::make_shared<Value>(Value::object()));
  // Members are set in turn, so a key given twice keeps its last value.
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array(std::make_shared<Value>(Value::array()));
  for (const Json& item : items) array.Append(item);
  return array;
}

std::optional<Json> Json::TryParse(std::string_view text) {
  bool tooDeep = false;
  const auto withinDepth = [&tooDeep](int depth, Value::parse_event_t, Value&) {
    // The flag is needed because refusing a nested part discards that part alone, and the outer
    // value would still look valid.
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  auto value = std::make_shared<Value>(Value::parse(text, withinDepth, false));
  if (tooDeep || value->is_discarded()) return std::nullopt;
  return Json(std::move(value));
}

Json Json::Parse(std::string_view text) {
  if (auto json = TryParse(text)) return *json;
  throw Error("not JSON: \"{:.40}\"", text);
}

bool Json::IsNull() const {
  return _value->is_null();
}
bool Json::IsObject() const {
  return _value->is_object();
}
bool Json::IsArray() const {
  return _value->is_array();
}
int Json::Size() const {
  return _value->is_structured() ? static_cast<int>(_value->size()) : 0;
}
bool Json::Has(std::string_view key) const {
  return _value->contains(key);
}

Json Json::operator[](std::string_view key) const {
  if (auto member = Find(key)) return *member;
  throw Error("no JSON member \"{}\"", key);
}

Json Json::At(int index) const {
  // Checked first, because indexing past the end of a changeable nlohmann array would lengthen it
  // with nulls.
  if (!IsArray() || index < 0 || index >= Size()) throw Error("no JSON item {}", index);
  return Inner((*_value)[index]);
}

std::optional<Json> Json::Find(std::string_view key) const {
  // On anything but an object, find gives the end, so the result is empty and nothing is thrown.
  const auto member = _value->find(key);
  if (member == _value->end()) return std::nullopt;
  return Inner(*member);
}

std::vector<Json::Member> Json::Members() const {
  if (!IsObject()) throw Error("not a JSON object");
  std::vector<Member> members;
  for (auto& [key, value] : _value->get_ref<Value::object_t&>()) members.emplace_back(key, Inner(value));
  return members;
}

std::vector<std::string> Json::Keys() const {
  std::vector<std::string> keys;
  for (Member& member : Members()) keys.push_back(std::move(member.first));
  return keys;
}

std::vector<Json> Json::Items() const {
  if (!_value->is_structured()) throw Error("not a JSON array");
  std::vector<Json> items;
  // Objects are accepted too and give their values without the keys.
  for (Value& item : *_value) items.push_back(Inner(item));
  return items;
}

std::string Json::Text() const {
  if (_value->is_string()) return _value->get<std::string>();
  if (_value->is_structured()) throw Error("not a single JSON value");
  // Numbers and flags take their JSON spelling, such as "12" or "true". Strings returned above
  // without quotes, so Int reads 12 and "12" alike.
  return IsNull() ? "" : Dump();
}

int Json::Int() const {
  return ParseInt(Text());
}
int64_t Json::Long() const {
  return ParseLong(Text());
}
float Json::Float() const {
  return ParseFloat(Text());
}

void Json::Set(std::string_view key, const Json& value) {
  Set({key}, value);
}

void Json::Set(std::initializer_list<std::string_view> path, const Json& value) {
  // Copied before anything is written, since the value may be this very tree or a part of it.
  Value copy = *value._value;
  Value* place = &Writable();
  // Steps that are missing are created: the path "a", "b" on a null value makes {"a":{"b":...}}.
  // An empty path replaces the whole value.
  for (const std::string_view key : path) place = &(*place)[std::string(key)];
  *place = std::move(copy);
}

void Json::Remove(std::string_view key) {
  Writable().erase(std::string(key));
}

void Json::Append(const Json& item) {
  Value copy = *item._value;
  Writable().push_back(std::move(copy));
}

std::string Json::Dump() const {
  // Writes one line without spacing. Invalid UTF-8 is replaced, where the default would throw.
  return _value->dump(-1, ' ', false, Value::error_handler_t::replace);
}
bool Json::operator==(const Json& other) const {
  return *_value == *other._value;
}

Json Json::Inner(Value& value) const {
  // Points at the inner value but shares ownership of the whole tree, which therefore outlives the
  // outer handle if need be.
  return Json(std::shared_ptr<Value>(_value, &value));
}

Json::Value& Json::Writable() {
  // Handles to inner values count as owners too. Changing a member obtained from a document that
  // is still held thus alters a copy, and it must be Set back to take effect there.
  if (_value.use_count() > 1) _value = std::make_shared<Value>(*_value);
  return *_value;
}

}  // namespace brisquel

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brisquel {

// A JSON value whose members keep their order. Copies and children are cheap, and changing one never changes another.
// Reading what is not there throws. Numbers and texts read as each other, since tables store numbers as text.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json();
  Json(std::string_view text);
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(const char* text) : Json(std::string_view(text)) {}
  Json(int64_t number);
  Json(int number) : Json(int64_t{number}) {}
  Json(double number);
  Json(bool flag);

  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::initializer_list<Json> items = {});
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  // The number of members or items.
  int Size() const;
  bool Has(std::string_view key) const;

  Json operator[](std::string_view key) const;
  Json At(int index) const;
  std::optional<Json> Find(std::string_view key) const;
  std::vector<Member> Members() const;
  std::vector<std::string> Keys() const;
  // The items of an array, or the values of an object.
  std::vector<Json> Items() const;

  // Of a text, number or flag; null is the empty text.
  std::string Text() const;
  int Int() const;
  int64_t Long() const;
  float Float() const;

  void Set(std::string_view key, const Json& value);
  // Makes the objects on the way: Set({"D0", "3", "stars"}, "2").
  void Set(std::initializer_list<std::string_view> path, const Json& value);
  void Remove(std::string_view key);
  void Append(const Json& item);

  // Compact JSON text.
  std::string Dump() const;
  bool operator==(const Json& other) const;

 private:
  using Value = nlohmann::ordered_json;

  explicit Json(std::shared_ptr<Value> value) : _value(std::move(value)) {}
  Json Inner(Value& value) const;
  Value& Writable();

  std::shared_ptr<Value> _value;
};

}  // namespace brisquel

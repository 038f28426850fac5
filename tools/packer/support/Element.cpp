/*
 * Finds attributes by a linear search of a list, which keeps them in the order they were added. A
 * fallback is used only when the attribute is absent; a value that is present but malformed makes
 * Number and Numbers throw, with the element's place in the message.
 */
#include "packer/support/Element.h"

#include <charconv>

#include "packer/support/ContentError.h"

namespace brisquel::packer {
namespace {

constexpr char kSpaces[] = " \t\r\n";

auto Find(auto& attributes, std::string_view name) {
  return std::ranges::find(attributes, name, &Attributes::value_type::first);
}

}  // namespace

bool Element::Has(std::string_view name) const {
  return Find(attributes, name) != attributes.end();
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
  auto found = Find(attributes, name);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

void Element::Set(std::string_view name, std::string value) {
  auto found = Find(attributes, name);
  if (found == attributes.end())
    attributes.emplace_back(name, std::move(value));
  else
    found->second = std::move(value);
}

void Element::SetAll(const Attributes& others) {
  for (const auto& [name, value] : others) Set(name, value);
}

std::string Element::Take(std::string_view name) {
  std::string value = Get(name);
  if (auto found = Find(attributes, name); found != attributes.end()) attributes.erase(found);
  return value;
}

std::string Element::Require(std::string_view name) const {
  std::string value = Get(name);
  // An attribute that is present but empty counts as missing.
  if (value.empty()) throw ContentError(src, "<{}> has no {}", tag, name);
  return value;
}

double Element::Number(std::string_view name, double fallback) const {
  return Has(name) ? Numbers(name, 1).front() : fallback;
}

std::vector<double> Element::Numbers(std::string_view name, size_t count) const {
  std::vector<double> numbers(count);
  if (!Has(name)) return numbers;
  std::vector<std::string> words = Words(Get(name));
  auto read = [](const std::string& word, double& number) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The number must use up the whole word, so "12px" fails. from_chars accepts "inf" and "nan",
    // which the last test turns away.
    return error == std::errc() && *end == '\0' && std::isfinite(number);
  };
  // The comparison walks both lists in step, and read fills in each number on the way. Lists of
  // different lengths are unequal, so "0 0 32" is refused for a count of 4.
  if (!std::ranges::equal(words, numbers, read))
    throw ContentError(src, "{}=\"{}\" should be {} number(s)", name, Get(name), count);
  return numbers;
}

void Element::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : attributes) {
    if (std::ranges::count(names, name) == 0) throw ContentError(src, "<{}> has no attribute {}", tag, name);
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSpaces); start != text.npos;) {
    // After the last word this is npos: substr then stops at the end of the text, and the next
    // search finds nothing.
    size_t end = text.find_first_of(kSpaces, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpaces, end);
  }
  return words;
}

}  // namespace brisquel::packer

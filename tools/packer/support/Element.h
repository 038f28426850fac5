#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisquel::packer {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An XML element as a plain value that remembers where it was written.
struct Element {
  std::string tag;
  std::string src;
  Attributes attributes;
  std::string text;
  std::vector<Element> children;

  bool Has(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback = "") const;
  void Set(std::string_view name, std::string value);
  void SetAll(const Attributes& others);
  // Removes the attribute and returns its value.
  std::string Take(std::string_view name);

  // These throw ContentError.
  std::string Require(std::string_view name) const;
  double Number(std::string_view name, double fallback) const;
  // Exactly `count` numbers; zeros when the attribute is absent.
  std::vector<double> Numbers(std::string_view name, size_t count) const;
  void AllowOnly(std::initializer_list<std::string_view> names) const;
};

std::vector<std::string> Words(std::string_view text);

}  // namespace brisquel::packer

/*
 * Finds and fills in the {name} marks of a text. Substitute and Mentions share one scanner, so the
 * names that a definition is said to take are the same ones that Substitute will ask for.
 */
#include "packer/markup/Parameters.h"

#include "packer/support/ContentError.h"

namespace brisquel::packer {
namespace {

std::string ReplaceNames(std::string text, const std::function<std::string(const std::string&)>& valueOf) {
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    size_t close = text.find('}', open);
    // When the brace ends the text, this reads the terminating null, which is no letter, so the
    // brace stays.
    unsigned char first = text[open + 1];
    if (std::isalpha(first) && close != text.npos) {
      std::string value = valueOf(text.substr(open + 1, close - open - 1));
      text.replace(open, close - open + 1, value);
      // Skips the value, so braces inside it are not read as names and a value that mentions
      // itself cannot loop forever.
      open += value.size();
      continue;
    }
    // "{{name}" loses one brace and the scan goes on after the other, which leaves "{name}".
    if (first == '{') text.erase(open, 1);
    ++open;
  }
  return text;
}

}  // namespace

std::string Substitute(const std::string& text, const Parameters& parameters, const std::string& place) {
  return ReplaceNames(text, [&](const std::string& name) {
    auto found = parameters.find(name);
    if (found == parameters.end()) throw ContentError(place, "the parameter {{{}}} has no value", name);
    return found->second;
  });
}

std::set<std::string> Mentions(const Element& element) {
  std::set<std::string> names;
  // Gives the name back as its own value, because only the set matters and the replaced text is
  // dropped.
  auto note = [&](const std::string& name) { return *names.insert(name).first; };
  for (const auto& [name, value] : element.attributes) ReplaceNames(value, note);
  ReplaceNames(element.text, note);
  for (const Element& child : element.children) names.merge(Mentions(child));
  return names;
}

}  // namespace brisquel::packer

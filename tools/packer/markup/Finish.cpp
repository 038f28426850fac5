/*
 * Gives an expanded tree its final form from the top down, resolving styles, dropping empty
 * attributes and tidying text.
 */
#include "packer/markup/Finish.h"

#include "packer/markup/Nodes.h"

namespace brisquel::packer {
namespace {

// The source's own line ends and indentation become single spaces, and "\n" becomes a line break.
std::string Unwrap(const std::string& source) {
  constexpr std::string_view kLineBreak = "\\n";
  std::vector<std::string> lines;
  // Includes the end itself, so a text that ends in a line break keeps an empty last line.
  for (size_t start = 0; start <= source.size();) {
    size_t end = std::min(source.find(kLineBreak, start), source.size());
    lines.push_back(fmt::format("{}", fmt::join(Words(source.substr(start, end - start)), " ")));
    start = end + kLineBreak.size();
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void Finish(Element& element, const Library& library, const std::string& bundle) {
  if (IsComponent(element) && element.Has("style")) {
    // The exchange puts the style's attributes in place and returns the element's own, which are
    // then set on top and win.
    element.SetAll(std::exchange(element.attributes, library.StyleOf(bundle, element)));
    element.Take("style");
  }
  // Must follow the style: an attribute written empty first overrides the style's value and then
  // disappears.
  std::erase_if(element.attributes, [](const auto& attribute) { return attribute.second.empty(); });
  if (!element.text.empty()) element.text = Unwrap(element.text);
  // Components come before child nodes, and each group keeps its order.
  std::ranges::stable_partition(element.children, [](const Element& child) { return child.tag != kNode; });
  for (Element& child : element.children) Finish(child, library, bundle);
}

}  // namespace brisquel::packer

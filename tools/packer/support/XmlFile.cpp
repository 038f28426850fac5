#include "packer/support/XmlFile.h"

#include <sstream>

#include "packer/support/ContentError.h"
#include "packer/support/Files.h"

namespace brisquel::packer {
namespace {

Element Convert(const XmlFile& file, pugi::xml_node node) {
  Element element = file.Head(node);
  for (pugi::xml_node child : node) {
    if (child.type() == pugi::node_element)
      element.children.push_back(Convert(file, child));
    else
      element.text += child.value();
  }
  return element;
}

void Append(pugi::xml_node parent, const Element& element) {
  pugi::xml_node node = parent.append_child(element.tag.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  if (!element.src.empty()) node.append_attribute("src") = element.src.c_str();
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const Element& child : element.children) Append(node, child);
}

}  // namespace

XmlFile::XmlFile(const std::filesystem::path& path) : _name(DisplayName(path)) {
  std::string text = ReadFile(path);
  for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) _lineEnds.push_back(end);
  pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size());
  if (!result) throw ContentError(Place(result.offset), "{}", result.description());
  if (pugi::xml_node second = Root().next_sibling())
    throw ContentError(Place(second.offset_debug()), "a file has one root element; put several inside <assets>");
}

Element XmlFile::Head(pugi::xml_node node) const {
  Element element{.tag = node.name(), .src = Place(node.offset_debug())};
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (element.Has(attribute.name())) throw ContentError(element.src, "{} is given twice", attribute.name());
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  return element;
}

std::string XmlFile::Place(ptrdiff_t offset) const {
  return fmt::format("{}:{}", _name, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
}

Element ReadXml(const std::filesystem::path& path) {
  XmlFile file(path);
  return Convert(file, file.Root());
}

std::string ToXml(const Element& element) {
  pugi::xml_document document;
  Append(document, element);
  std::ostringstream text;
  document.print(text, " ");
  return text.str();
}

std::string ToXml(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace brisquel::packer

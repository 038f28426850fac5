#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "packer/support/Element.h"

namespace brisquel::packer {

// A parsed file that can tell the line of each node.
class XmlFile {
 public:
  explicit XmlFile(const std::filesystem::path& path);

  pugi::xml_node Root() const { return _document.document_element(); }
  // The node's tag, place and attributes, without its content.
  Element Head(pugi::xml_node node) const;

 private:
  std::string Place(ptrdiff_t offset) const;

  std::string _name;
  std::vector<ptrdiff_t> _lineEnds;
  pugi::xml_document _document;
};

Element ReadXml(const std::filesystem::path& path);
// An element's place is written as its attribute `src`.
std::string ToXml(const Element& element);
// The node exactly as markup.
std::string ToXml(pugi::xml_node node);

}  // namespace brisquel::packer

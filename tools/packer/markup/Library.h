#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "packer/support/Element.h"

namespace brisquel::packer {

struct Definition {
  std::string bundle;
  Element element;
  std::set<std::string> parameters;
};

// The widgets, templates, scenes, styles and sounds of every bundle. A name is looked for in the bundle that uses it
// and then in the kit; "other.name" is looked for in that bundle alone.
class Library {
 public:
  // Ignores declarations of other kinds.
  void Add(const std::string& bundle, const Element& declaration);

  // `kind` is the declaration's tag, or for a style the component that it is for. Null when there is none.
  const Definition* Find(const std::string& bundle, const std::string& kind, const std::string& name) const;

  // The widget, template or scene that the element names with `is`. Null when it names none.
  const Definition* BaseOf(const std::string& bundle, const Element& element) const;

  // The attributes of the component's `style`, including those that the style inherits.
  Attributes StyleOf(const std::string& bundle, const Element& component) const;

 private:
  std::map<std::tuple<std::string, std::string, std::string>, Definition> _definitions;
};

}  // namespace brisquel::packer

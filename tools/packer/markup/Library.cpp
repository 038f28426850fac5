/*
 * Files declarations in one map by bundle, kind and name, and answers lookups from it. BaseOf and
 * StyleOf both go through Find, so they share its search order, and the pointers it returns stay
 * valid as more is added, since a map does not move its entries. A name that is not found gives
 * null from Find, but an error at the place that uses it from the other two.
 */
#include "packer/markup/Library.h"

#include "packer/Bundle.h"
#include "packer/markup/Parameters.h"
#include "packer/support/ContentError.h"

namespace brisquel::packer {
namespace {

const std::array<std::string, 3> kNodeKinds{"widget", "template", "scene"};

}  // namespace

void Library::Add(const std::string& bundle, const Element& declaration) {
  bool isStyle = declaration.tag == "style";
  if (!isStyle && declaration.tag != "sound" && std::ranges::count(kNodeKinds, declaration.tag) == 0) return;

  std::string name = declaration.Require("name");
  // A style's kind is the component that it is for, so two styles may share a name if their
  // components differ. try_emplace keeps the first definition, whose place the error reports.
  auto [first, isNew] = _definitions.try_emplace({bundle, isStyle ? declaration.Require("for") : declaration.tag, name},
                                                 Definition{bundle, declaration, Mentions(declaration)});
  if (!isNew)
    throw ContentError(declaration.src, "{} {} is already defined at {}", declaration.tag, name,
                       first->second.element.src);
}

const Definition* Library::Find(const std::string& bundle, const std::string& kind, const std::string& name) const {
  auto found = _definitions.find({bundle, kind, name});
  if (found == _definitions.end()) found = _definitions.find({kKit, kind, name});
  // "shop.button" becomes "button" in the bundle "shop"; the split is at the first dot.
  if (size_t dot = name.find('.'); found == _definitions.end() && dot != name.npos)
    found = _definitions.find({name.substr(0, dot), kind, name.substr(dot + 1)});
  return found == _definitions.end() ? nullptr : &found->second;
}

const Definition* Library::BaseOf(const std::string& bundle, const Element& element) const {
  if (!element.Has("is")) return nullptr;
  for (const std::string& kind : kNodeKinds) {
    if (const Definition* base = Find(bundle, kind, element.Get("is"))) return base;
  }
  throw ContentError(element.src, "unknown widget or template {}", element.Get("is"));
}

Attributes Library::StyleOf(const std::string& bundle, const Element& component) const {
  std::vector<const Definition*> lineage;
  std::string name = component.Get("style"), home = bundle, place = component.src;
  while (!name.empty()) {
    const Definition* style = Find(home, component.tag, name);
    if (!style) throw ContentError(place, "unknown style {} for {}", name, component.tag);
    if (std::ranges::count(lineage, style) > 0) throw ContentError(place, "the style {} extends itself", name);
    // Each base goes in front of the styles that extend it, so its attributes are set first and
    // the component's own style comes last.
    lineage.insert(lineage.begin(), style);
    name = style->element.Get("is");
    // A base is named from where the style is written, so the search moves to that style's bundle.
    home = style->bundle;
    place = style->element.src;
  }

  Element merged;
  for (const Definition* style : lineage) merged.SetAll(style->element.attributes);
  for (const char* own : {"name", "for", "is"}) merged.Take(own);
  return merged.attributes;
}

}  // namespace brisquel::packer

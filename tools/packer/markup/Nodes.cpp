/*
 * Edits a node's children in place while a tree is flattened. Append and Merge take the child by
 * value and hand an <inside> on to EditInside, which finds the target and calls Merge again for
 * what the edit holds, so edits can nest to any depth. Names that lead nowhere are reported at the
 * src of the child or edit that used them.
 */
#include "packer/markup/Nodes.h"

#include "packer/support/ContentError.h"

namespace brisquel::packer {
namespace {

auto ChildNamed(Element& node, std::string_view name, const std::string& place) {
  auto isIt = [&](const Element& child) { return child.tag == kNode && child.Get("name") == name; };
  auto found = std::ranges::find_if(node.children, isIt);
  if (found == node.children.end()) throw ContentError(place, "{} has no child {}", node.Get("name"), name);
  return found;
}

// Goes down one name per call: "panel/title" finds the child "panel", then "title" in it. Without
// a slash, substr takes the whole path.
Element& Descendant(Element& node, std::string_view path, const std::string& place) {
  size_t slash = path.find('/');
  Element& child = *ChildNamed(node, path.substr(0, slash), place);
  return slash == path.npos ? child : Descendant(child, path.substr(slash + 1), place);
}

void EditInside(Element& node, Element edit) {
  Element& target = Descendant(node, edit.Require(kNode), edit.src);
  edit.Take(kNode);
  for (const auto& [name, value] : edit.attributes) {
    if (!IsNodeAttribute(name)) throw ContentError(edit.src, "a node has no attribute {}", name);
    target.Set(name, value);
  }
  if (!edit.text.empty()) throw ContentError(edit.src, "<inside> takes no text");
  // Merge rather than Append, so a component written here changes the one that the target already
  // has.
  for (Element& child : edit.children) Merge(target, std::move(child));
}

}  // namespace

bool IsNodeAttribute(std::string_view name) {
  return std::ranges::count(kNodeAttributes, name) > 0;
}

bool IsComponent(const Element& element) {
  // The tag must not be empty. The cast keeps a negative char from reaching isupper, where it is
  // undefined.
  return std::isupper(static_cast<unsigned char>(element.tag.front()));
}

void Append(Element& node, Element child) {
  if (child.tag == kInside) return EditInside(node, std::move(child));
  // Taken off before the child is moved, so `before` does not stay on the finished node. A
  // component goes to the end.
  std::string sibling = child.tag == kNode ? child.Take(kBefore) : "";
  auto position = sibling.empty() ? node.children.end() : ChildNamed(node, sibling, child.src);
  node.children.insert(position, std::move(child));
}

void Merge(Element& node, Element child) {
  auto own = std::ranges::find(node.children, child.tag, &Element::tag);
  if (!IsComponent(child) || own == node.children.end()) return Append(node, std::move(child));
  own->src = child.src;
  own->SetAll(child.attributes);
  if (!child.text.empty()) own->text = child.text;
  std::ranges::move(child.children, std::back_inserter(own->children));
}

}  // namespace brisquel::packer

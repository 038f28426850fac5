#pragma once

#include <array>
#include <string_view>

#include "packer/support/Element.h"

// Building the flat form: nodes that hold components and other nodes.
namespace brisquel::packer {

inline constexpr char kNode[] = "node";
inline constexpr char kInside[] = "inside";
inline constexpr char kBefore[] = "before";
inline constexpr std::array<std::string_view, 11> kNodeAttributes{
    "name", "at", "size", "pivot", "anchor", "inset", "scale", "rotate", "alpha", "hidden", "order"};

bool IsNodeAttribute(std::string_view name);
bool IsComponent(const Element& element);

// Adds a component or a node, or carries out an <inside>.
void Append(Element& node, Element child);

// The same, except that a component is merged into the node's own of that kind.
void Merge(Element& node, Element child);

}  // namespace brisquel::packer

#pragma once

#include "engine/scene/Node.h"

namespace brisquel {

// Moves a node up or down the sorting orders as one, with those of its descendants that have orders of their own.
inline void ShiftOrders(Node& node, int shift) {
  if (const auto order = node.Order()) node.SetOrder(*order + shift);
  for (const Handle<Node>& child : node.Children()) ShiftOrders(*child, shift);
}

}  // namespace brisquel

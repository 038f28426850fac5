#pragma once

#include "engine/scene/Node.h"

namespace brisquel {

// The canvas under which every scene shows its popups. Throws when the scene has none.
inline Handle<Node> MainCanvas() {
  return Node::Named("MainCanvas");
}

}  // namespace brisquel

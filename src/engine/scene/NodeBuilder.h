#pragma once

#include <memory>

#include "engine/assets/Props.h"
#include "engine/scene/Component.h"

namespace brisquel {

// Turns elements of content into nodes. Nothing wakes until the result is put into the scene.
class NodeBuilder {
 public:
  static constexpr Rect kScreenBox{{-kCanvasSize.x / 2, -kCanvasSize.y / 2}, {kCanvasSize.x / 2, kCanvasSize.y / 2}};

  // Anchors and insets refer to the parent's box.
  static std::shared_ptr<Node> Build(const Props& element, Rect parentBox);
  static void Attach(Node& node, const std::shared_ptr<Component>& component);
  // Moves the children of a built scene to the top of the tree, and wakes them in file order.
  static void PutOnStage(Node& scene);

 private:
  static void AddComponent(Node& node, const Props& element);
};

}  // namespace brisquel

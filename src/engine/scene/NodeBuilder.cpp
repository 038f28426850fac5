/*
 * Builds a detached tree from content, depth first, then moves it into the live one. While
 * building, no node has an active parent, so attaching components and setting flags runs no hooks.
 * PutOnStage then spreads activity and wakes the components.
 */
#include "engine/scene/NodeBuilder.h"

#include "engine/base/Shared.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Stage.h"

namespace brisquel {
namespace {

void Stretch(Node& node, Rect parentBox, Margins inset) {
  const Rect box{parentBox.min + Vec2{inset.left, inset.bottom}, parentBox.max - Vec2{inset.right, inset.top}};
  node.SetSize(box.Size());
  // For a parent box from -100 to 100 with insets of 10, the width is 180, and a pivot of 0.5 puts
  // the node at 0, plus its "at".
  node.SetPosition(node.Position() + box.min + box.Size() * node.Pivot());
}

void Place(Node& node, const Props& element, Rect parentBox) {
  node.SetPosition(element.Vector("at"));
  node.SetSize(element.Vector("size"));
  // Set before Stretch, which reads it. An inset also replaces the size given above and rules out
  // the anchor.
  node.SetPivot(element.Corner("pivot", node.Pivot()));
  node.SetScale(element.Vector("scale", node.Scale()));
  node.SetRotation(element.Float("rotate"));
  if (element.Has("inset")) {
    Stretch(node, parentBox, element.Sides("inset"));
  } else if (element.Has("anchor")) {
    node.SetPosition(node.Position() + parentBox.min + parentBox.Size() * element.Corner("anchor"));
  }
}

bool IsNode(const Props& element) {
  return element.Tag() == "node";
}

}  // namespace

std::shared_ptr<Node> NodeBuilder::Build(const Props& element, Rect parentBox) {
  const auto node = std::make_shared<Node>();
  node->SetName(element.String("name"));
  node->SetShown(!element.Flag("hidden"));
  node->SetAlpha(element.Float("alpha", 1));
  if (element.Has("order")) node->SetOrder(element.Int("order"));
  Place(*node, element, parentBox);

  // Components first: one may give the node the size that its children are placed by.
  const std::vector<Props> children = element.Children();
  for (const Props& child : children) {
    if (!IsNode(child)) AddComponent(*node, child);
  }
  for (const Props& child : children) {
    if (IsNode(child)) Build(child, node->Box())->Link(*node);
  }
  return node;
}

void NodeBuilder::Attach(Node& node, const std::shared_ptr<Component>& component) {
  node.Attach(component);
}

void NodeBuilder::PutOnStage(Node& scene) {
  std::vector<std::shared_ptr<Component>> components;
  // Walks a copy, since Link takes each node out of the scene's own list.
  for (const auto& node : std::vector(scene._children)) {
    node->Link(Shared<Stage>().Root());
    node->SpreadActive(components);
  }
  for (const auto& component : components) component->Refresh();
}

void NodeBuilder::AddComponent(Node& node, const Props& element) {
  const auto& registry = Shared<ComponentRegistry>();
  if (!registry.Has(element.Tag())) element.Fail("unknown component");
  const auto component = registry.Named(element.Tag()).create();
  node.Attach(component);
  // Written directly, without the refresh of SetEnabled. The component has its node by now, so
  // Configure can use it.
  component->_enabled = element.Flag("enabled", true);
  component->Configure(element);
}

}  // namespace brisquel

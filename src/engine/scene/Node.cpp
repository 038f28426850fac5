/*
 * Keeps the tree of nodes: a parent owns its children through shared pointers, and a child points
 * back with a plain one. Moving, showing and hiding settle links and flags first, then refresh the
 * affected components, whose hooks may change the tree again. Dismantle takes a subtree down and
 * unlinks it last.
 */
#include "engine/scene/Node.h"

#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/base/TypeName.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Stage.h"

namespace brisquel {

Handle<Node> Node::Create(std::string name, const Handle<Node>& parent) {
  const auto node = std::make_shared<Node>();
  node->_name = std::move(name);
  node->SetParent(parent);
  return node.get();
}

std::string Node::Path() const {
  return Parent() ? _parent->Path() + '/' + _name : _name;
}

Handle<Node> Node::Parent() const {
  // The root has no parent of its own, so its direct children report none and paths leave the root
  // out.
  return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::SetParent(const Handle<Node>& parent) {
  // A handle that was set but has died throws here instead of counting as no parent. Both checks
  // precede Link, so a refused move changes nothing.
  Node& target = parent.IsSet() ? *parent : Shared<Stage>().Root();
  if (target.IsWithin(*this)) throw Error("\"{}\" cannot be moved into itself", Path());
  Link(target);
  RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  const std::shared_ptr<Node> self = *place;
  siblings.erase(place);
  // With three children and index 9, the erase leaves two and the clamp gives 2, the end of the
  // list.
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), self);
}

std::vector<Handle<Node>> Node::Children() const {
  std::vector<Handle<Node>> children;
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

void Node::SetShown(bool shown) {
  _shown = shown;
  RefreshActive();
}

Affine Node::ToWorld() const {
  return _parent ? _parent->ToWorld() * ToParent() : ToParent();
}

void Node::SetWorldPosition(Vec2 position) {
  // ToParent adds the pose offset again, so it is taken off: a local target of 10 with offset 2
  // stores 8.
  _position = (_parent ? _parent->ToWorld().Inverse().Point(position) : position) - _pose.offset;
}

Handle<Component> Node::AddByName(std::string_view type) {
  const auto component = Shared<ComponentRegistry>().Named(type).create();
  Attach(component);
  return component.get();
}

void Node::Destroy(float delay) {
  Shared<Stage>().Doom(this, delay);
}

void Node::DestroyChildren() {
  for (const Handle<Node>& child : Children()) {
    // Hidden first, or the move to the top would leave it active there until it is destroyed.
    child->Hide();
    child->SetParent({});
    child->Destroy();
  }
}

void Node::KeepAcrossScenes() {
  _kept = true;
  if (Parent()) SetParent({});
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw Error("\"{}\" has no {}", Path(), TypeName(type));
}

void Node::Attach(const std::shared_ptr<Component>& component) {
  component->_node = this;
  _components.push_back(component);
  component->Refresh();
}

void Node::Link(Node& parent) {
  // The old parent's list may hold the last reference, which Unlink drops.
  auto self = std::static_pointer_cast<Node>(shared_from_this());
  Unlink();
  _parent = &parent;
  parent._children.push_back(std::move(self));
}

void Node::Unlink() {
  if (!_parent) return;
  const int index = SiblingIndex();
  auto& siblings = std::exchange(_parent, nullptr)->_children;
  siblings.erase(siblings.begin() + index);
}

// Every flag is settled before the first hook runs, so that a waking component finds the rest of its tree.
void Node::RefreshActive() {
  std::vector<std::shared_ptr<Component>> affected;
  SpreadActive(affected);
  for (const auto& component : affected) component->Refresh();
}

void Node::SpreadActive(std::vector<std::shared_ptr<Component>>& affected) {
  const bool active = _shown && _parent && _parent->_active;
  // Ends the walk early: below a child hidden on its own, nothing changes when the parent is
  // shown.
  if (active == _active) return;
  _active = active;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (const auto& child : _children) child->SpreadActive(affected);
}

void Node::Dismantle() {
  // Holds the node until the end, since Unlink may drop its last other reference.
  const auto self = shared_from_this();
  Hide();
  // Walks a copy, as a hook may add components. The node is not yet marked destroyed, so OnDestroy
  // can still use it.
  for (const auto& component : std::vector(_components)) component->Dismantle();
  while (!_children.empty()) _children.back()->Dismantle();
  _components.clear();
  MarkDestroyed();
  Unlink();
}

}  // namespace brisquel

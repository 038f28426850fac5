#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Handle.h"

namespace brisquel {

class Component;

// What animators and buttons lay over a node's own position and scale, so that they never fight with code for those.
struct Pose {
  Vec2 offset{};
  Vec2 scale{1, 1};
  float squash = 1;
};

// A named place in the one tree that holds UI and world alike. What it does comes from its components.
class Node final : public Object {
 public:
  // Without a parent it stands at the top of the scene.
  static Handle<Node> Create(std::string name, const Handle<Node>& parent = {});
  // Searches the whole scene for an active node. Find gives an empty handle where Named throws.
  static Handle<Node> Find(std::string_view path);
  static Handle<Node> Named(std::string_view path);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "MainCanvas/Panel/Close"
  std::string Path() const;

  // Empty at the top of the scene.
  Handle<Node> Parent() const;
  // Becomes the last child and keeps its local position.
  void SetParent(const Handle<Node>& parent);
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  int ChildCount() const { return static_cast<int>(_children.size()); }
  std::vector<Handle<Node>> Children() const;
  // The nearest descendant of that name, hidden or not; "A/B" is a B somewhere below an A. Child and ChildAt throw
  // when there is none. With a type, they give that component of the child.
  Handle<Node> FindChild(std::string_view path) const;
  template <class T = Node>
  Handle<T> Child(std::string_view path) const {
    return RequireChild(path).Get<T>();
  }
  template <class T = Node>
  Handle<T> ChildAt(int index) const {
    return RequireChild(index).Get<T>();
  }

  // Active means shown, with every ancestor shown too.
  bool IsActive() const { return _active; }
  bool IsShown() const { return _shown; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  // In the parent's units: canvas units below a Canvas, else world units. The y axis points up.
  Vec2 Position() const { return _position; }
  void SetPosition(Vec2 position) { _position = position; }
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = {scale, scale}; }
  // Degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { _rotation = degrees; }
  Pose& GetPose() { return _pose; }
  // These four include the pose.
  Affine ToParent() const {
    return Affine::From(_position + _pose.offset, _rotation, _scale * _pose.scale * _pose.squash);
  }
  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);

  // The box that pictures and texts fill. The pivot is the point of it, from 0 to 1, that sits at the position.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { _pivot = pivot; }
  Rect Box() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }

  // Fades the node with all its descendants.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  // Higher orders are drawn later and tapped first. A node without one takes its parent's.
  std::optional<int> Order() const { return _order; }
  void SetOrder(std::optional<int> order) { _order = order; }

  // On an active node the component wakes before this returns.
  template <class T, class... Args>
  Handle<T> Add(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return component.get();
  }
  Handle<Component> AddByName(std::string_view type);
  // TryGet gives an empty handle where Get throws.
  template <class T>
  Handle<T> TryGet() {
    if constexpr (std::same_as<T, Node>) return this;
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  Handle<T> Get() {
    Handle<T> component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return component;
  }
  // On this node or its nearest ancestor that has one.
  template <class T>
  Handle<T> FindAbove() {
    Handle<T> component = TryGet<T>();
    return component || !_parent ? component : _parent->FindAbove<T>();
  }

  // Takes effect at the end of the frame, or of the one in which the game seconds have passed.
  void Destroy(float delay = 0);
  // The children leave at once, so that a list can be refilled in the same frame.
  void DestroyChildren();
  // Moves the node to the top of the scene, where scene changes spare it.
  void KeepAcrossScenes();

  // For the engine's own walks of the tree, during which no handler may run.
  const std::vector<std::shared_ptr<Node>>& ChildList() const { return _children; }
  const std::vector<std::shared_ptr<Component>>& ComponentList() const { return _components; }

 private:
  friend class NodeBuilder;
  friend class Stage;

  Node& RequireChild(std::string_view path) const;
  Node& RequireChild(int index) const;
  Node* Search(std::string_view path, bool activeOnly) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  void Attach(const std::shared_ptr<Component>& component);
  void Link(Node& parent);
  void Unlink();
  void RefreshActive();
  void SpreadActive(std::vector<std::shared_ptr<Component>>& affected);
  void Dismantle();

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Vec2 _position{};
  Vec2 _scale{1, 1};
  Pose _pose;
  Vec2 _size{};
  Vec2 _pivot{0.5f, 0.5f};
  float _rotation = 0;
  float _alpha = 1;
  std::optional<int> _order;
  bool _shown = true;
  bool _active = false;
  bool _kept = false;
};

}  // namespace brisquel

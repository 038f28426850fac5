#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Props.h"
#include "engine/scene/Component.h"

namespace brisquel {

// The description of a tree of nodes, from which copies are made.
class Template {
 public:
  static constexpr std::string_view kAssetKind = "template";

  Template() = default;
  explicit Template(const Props& entry) : _entry(entry) {}

  explicit operator bool() const { return _entry.has_value(); }

  // The same template with one more component on its root.
  template <class T>
  Template With() const {
    Template extended = *this;
    extended._extras.push_back([]() -> std::shared_ptr<Component> { return std::make_shared<T>(); });
    return extended;
  }
  // The same template with a hidden root, so that a copy can be prepared before it wakes.
  Template Hidden() const;

  // Makes a copy named after the template plus "(Clone)", as the parent's last child or at the top of the scene.
  Handle<Node> Instantiate(const Handle<Node>& parent = {}, std::optional<Vec2> position = {}) const;
  // Makes a copy, then adds a T to it.
  template <class T>
  Handle<T> InstantiateWith(const Handle<Node>& parent = {}, std::optional<Vec2> position = {}) const {
    return Instantiate(parent, position)->template Add<T>();
  }
  // A copy that stands outside the scene and never wakes, for the engine to look into.
  std::shared_ptr<Node> Build() const;

 private:
  const Props& Entry() const;

  std::optional<Props> _entry;
  std::vector<std::shared_ptr<Component> (*)()> _extras;
  bool _hidden = false;
};

}  // namespace brisquel

/*
 * Binds a call written as "Component.Method" in the props to a component found only when it is
 * invoked. The constructor checks both names against the registry and stores them with the
 * argument; Invoke looks the type up again, picks a target and calls the method on it.
 */
#include "engine/scene/BoundCall.h"

#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Stage.h"

namespace brisquel {
namespace {

Component* FindOn(const Node& node, const ComponentType& type) {
  for (const auto& component : node.ComponentList()) {
    if (type.matches(*component)) return component.get();
  }
  return nullptr;
}

Component* FindAbove(Node& from, const ComponentType& type) {
  // Starts with the node itself, so its own component wins over a parent's.
  for (Handle<Node> node = &from; node; node = node->Parent()) {
    if (Component* found = FindOn(*node, type)) return found;
  }
  return nullptr;
}

Component* FindBelow(const Node& node, const ComponentType& type) {
  // Depth first, a node before its children; once something is found, the remaining children are
  // not searched.
  Component* found = FindOn(node, type);
  for (const auto& child : node.ChildList()) {
    if (!found) found = FindBelow(*child, type);
  }
  return found;
}

}  // namespace

BoundCall::BoundCall(const Props& props) {
  if (!props.Has("call")) return;
  const std::string call = props.String("call");
  const auto names = Split(call, ".");
  const auto& registry = Shared<ComponentRegistry>();
  // The order matters: names[1] exists only once the size is known to be 2, and Named is asked
  // only about a registered name.
  if (names.size() != 2 || !registry.Has(names[0]) || !registry.Named(names[0]).calls.contains(names[1])) {
    props.Fail(fmt::format("unknown call \"{}\"", call));
  }
  _component = names[0];
  _method = names[1];
  _argument = props.String("argument");
}

void BoundCall::Invoke(Node& from) const {
  if (!*this) return;
  const ComponentType& type = Shared<ComponentRegistry>().Named(_component);
  // The nearest one above wins, so with two panels of one type a button calls the panel that
  // contains it. The whole scene is searched only if there is none above.
  Component* target = FindAbove(from, type);
  if (!target) target = FindBelow(Shared<Stage>().Root(), type);
  if (!target) throw Error("\"{}\" calls a {}, but the scene has none", from.Path(), _component);
  type.calls.at(_method)(*target, _argument);
}

}  // namespace brisquel

#pragma once

#include <string>

#include "engine/assets/Props.h"
#include "engine/scene/Node.h"

namespace brisquel {

// A method call written in content: call="Component.Method" argument="3".
class BoundCall {
 public:
  BoundCall() = default;
  // Empty when the element has no "call". Throws when the registry does not know it.
  explicit BoundCall(const Props& props);

  explicit operator bool() const { return !_component.empty(); }
  // Calls the component on the given node or its nearest ancestor that has one, else anywhere in the scene.
  void Invoke(Node& from) const;

 private:
  std::string _component;
  std::string _method;
  std::string _argument;
};

}  // namespace brisquel

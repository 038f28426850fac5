/*
 * Finds the factory, type test and callable methods registered under a component's name, or
 * throws.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/base/Error.h"

namespace brisquel {

const ComponentType& ComponentRegistry::Named(std::string_view name) const {
  const auto type = _types.find(name);
  if (type == _types.end()) throw Error("unknown component \"{}\"", name);
  return type->second;
}

}  // namespace brisquel

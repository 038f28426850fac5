/*
 * Works out the values that one use of a widget sees, by laying the caller's attributes over the
 * definition's own.
 */
#include "packer/markup/Arguments.h"

#include "packer/markup/Nodes.h"

namespace brisquel::packer {

Arguments Bind(const Definition& definition, const Element& call) {
  Element values{.attributes = definition.element.attributes};
  // These describe the definition itself and are not defaults for its users.
  for (const char* own : {"name", "is", "forward"}) values.Take(own);
  if (!definition.element.text.empty()) values.Set(kText, definition.element.text);
  values.SetAll(call.attributes);

  Parameters parameters{{kText, ""}};
  for (std::string_view name : kNodeAttributes) parameters.emplace(name, "");
  for (const auto& [name, value] : values.attributes) parameters[name] = value;
  // A default may be built from other parameters: sprite="Button{style}".
  for (auto& [name, value] : values.attributes) {
    // Only defaults are filled in, since the caller's values already were in the caller's scope.
    // With style "Red", the default "Button{style}" becomes "ButtonRed".
    if (!call.Has(name)) parameters[name] = value = Substitute(value, parameters, definition.element.src);
  }
  return {std::move(parameters), std::move(values.attributes)};
}

}  // namespace brisquel::packer

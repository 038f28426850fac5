/*
 * Declares the call that enters the levels' components in a registry.
 */
#pragma once

namespace brisquel {

class ComponentRegistry;

void RegisterLevelsComponents(ComponentRegistry& registry);

}  // namespace brisquel

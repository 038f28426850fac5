/*
 * Declares the call that adds the core layer's components to a registry.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace brisquel

/*
 * Declares the function that the Engine constructor uses to register component types.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace brisquel

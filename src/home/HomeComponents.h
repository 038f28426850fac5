/*
 * Declares the one call that registers the home components with the engine.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterHomeComponents(ComponentRegistry& registry);

}  // namespace brisquel

#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

// The components of every layer above the engine.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace brisquel

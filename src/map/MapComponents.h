/*
 * Declares the call that registers the component types of the map.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterMapComponents(ComponentRegistry& registry);

}  // namespace brisquel

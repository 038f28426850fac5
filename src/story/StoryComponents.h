/*
 * Declares the one call that registers the story's components.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterStoryComponents(ComponentRegistry& registry);

}  // namespace brisquel

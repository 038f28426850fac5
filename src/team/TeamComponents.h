/*
 * Declares the one call that enters the team components in a registry.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterTeamComponents(ComponentRegistry& registry);

}  // namespace brisquel

#pragma once

#include "core/Settings.h"

namespace brisquel {

// Wakes the services that last for the whole run. Call it once, after the platform is filled and before any scene.
void StartCoreServices(Settings settings);

}  // namespace brisquel

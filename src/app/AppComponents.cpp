#include "app/AppComponents.h"

#include "core/CoreComponents.h"
#include "platform/desktop/DesktopPlatform.h"

namespace brisquel {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterPlatformComponents(registry);
  RegisterCoreComponents(registry);
}

}  // namespace brisquel

#include "engine/EngineComponents.h"

namespace brisquel {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brisquel

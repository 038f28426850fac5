#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Marks a particle effect that ends by itself. It has nothing to do: the emitter removes its own node.
class PEDestoryTimed final : public Component {};

}  // namespace brisquel

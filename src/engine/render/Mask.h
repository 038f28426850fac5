#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// Its node's descendants are seen and tapped only within the upright rectangle around the node's box.
class Mask final : public Component {};

}  // namespace brisquel

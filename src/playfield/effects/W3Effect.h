#pragma once

#include "playfield/effects/WorldEffectBase.h"

namespace brisquel {

// Tasty Jungle: all its life is in its template.
class W3Effect final : public WorldEffectBase {};

}  // namespace brisquel

/*
 * Declares the call that registers the playfield's components.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterPlayfieldComponents(ComponentRegistry& registry);

}  // namespace brisquel

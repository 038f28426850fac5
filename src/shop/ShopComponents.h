/*
 * Declares the one function that registers the shop's components.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

void RegisterShopComponents(ComponentRegistry& registry);

}  // namespace brisquel

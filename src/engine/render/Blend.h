/*
 * Reads the "blend" property as a Blend, listing its names in the enum's order.
 */
#pragma once

#include "engine/assets/Props.h"

namespace brisquel {

enum class Blend { Normal, Add };

inline Blend ReadBlend(const Props& props) {
  return props.Choice<Blend>("blend", {"normal", "add"});
}

}  // namespace brisquel

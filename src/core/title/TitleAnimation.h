#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"

namespace brisquel {

// Builds the title under the parent, piece by piece, in time with its sound. Over when the last piece is in place.
Routine PlayTitleAnimation(Handle<Node> parent);

}  // namespace brisquel

#pragma once

#include "engine/base/Error.h"

namespace brisquel {

// Raised by the use of a handle whose node or component is missing or destroyed, and by a search of the scene for a
// node that it lacks.
class DeadHandle final : public Error {
 public:
  using Error::Error;
};

}  // namespace brisquel

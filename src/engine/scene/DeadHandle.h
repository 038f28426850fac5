#pragma once

#include "engine/base/Error.h"

namespace brisquel {

// Raised by the use of a handle whose node or component is missing or destroyed.
class DeadHandle final : public Error {
 public:
  using Error::Error;
};

}  // namespace brisquel

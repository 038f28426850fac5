/*
 * Turns a failed handle access into a DeadHandle error naming the handle's type.
 */
#include "engine/scene/Handle.h"

#include "engine/base/TypeName.h"
#include "engine/scene/DeadHandle.h"

namespace brisquel {

void ThrowDeadHandle(const std::type_info& type) {
  throw DeadHandle("used a missing or destroyed {}", TypeName(type));
}

}  // namespace brisquel

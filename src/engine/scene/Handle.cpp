#include "engine/scene/Handle.h"

#include "engine/base/Error.h"
#include "engine/base/TypeName.h"

namespace brisquel {

void ThrowDeadHandle(const std::type_info& type) {
  throw Error("used a missing or destroyed {}", TypeName(type));
}

}  // namespace brisquel

/*
 * Passes the work to malloc_trim, asking for no spare room at the heap's top.
 */
#include "engine/base/Memory.h"

#include <malloc.h>

namespace brisquel {

void ReturnFreeMemory() {
  malloc_trim(0);
}

}  // namespace brisquel

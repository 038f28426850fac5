#pragma once

#include <cstddef>

namespace brisquel {

// This program's operator new counts the bytes that it holds. From this call on it fails, as when memory has run out,
// once they would pass what they are now plus the headroom. Such a failure calls the new handler, as the standard asks,
// and what the handler gives back of the address space makes room, as it would under a real limit.
void LimitCountedHeapTo(size_t headroom);

}  // namespace brisquel

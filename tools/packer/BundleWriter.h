#pragma once

#include "packer/Bundle.h"

namespace brisquel::packer {

// Whether the archive on disk was written from exactly these assets.
bool IsUpToDate(const Bundle& bundle);

// Writes the archive and its manifest. Every asset must be in the cache.
void WriteBundle(const Bundle& bundle, const Cache& cache);

}  // namespace brisquel::packer

#pragma once

namespace brisquel::server {

// Keeps memory aside for destructors that allocate while the failure of another allocation unwinds, as those of the
// JSON library do: once memory has run out they would end the process. The first to fail takes the reserve instead, and
// the failure ends its own request. Cheap once the reserve is kept, so it is called for each request.
void KeepAllocationReserve();

}  // namespace brisquel::server

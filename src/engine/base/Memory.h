#pragma once

namespace brisquel {

// Gives the memory that the heap holds free back to the system. The heap keeps what a scene freed for the next
// one, scattered among what stays, so that a long game would otherwise grow with every scene that it has seen.
void ReturnFreeMemory();

}  // namespace brisquel

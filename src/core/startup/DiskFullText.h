#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brisquel {

// What a download that found no room on the disk tells the player: how much room it needs, and how much more to free.
// A need of 0 is one that the server did not say.
std::string DiskFullText(std::uintmax_t roomNeeded, std::optional<std::uintmax_t> roomFree);

}  // namespace brisquel

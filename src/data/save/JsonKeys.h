#pragma once

#include <string_view>

namespace brisquel::keys {

// Whether the save keeps a JSON object or array under the key, whatever the first byte that the file holds there.
// Left out are the few that the game writes anew before it reads them, and reads with care.
bool HoldsJson(std::string_view key);

}  // namespace brisquel::keys

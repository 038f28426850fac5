#pragma once

#include "server/Services.h"

namespace brisquel::server {

// Stores a player in the starting state, as yet with no way to sign in.
PlayerId CreatePlayer(Services& services, int64_t now);

}  // namespace brisquel::server

#pragma once

#include <string>

#include "server/player/PlayerState.h"

namespace brisquel::server {

// A field that an older document lacks takes its default value.
std::string EncodePlayer(const PlayerState& state);
PlayerState DecodePlayer(const std::string& document);

}  // namespace brisquel::server

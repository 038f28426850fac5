#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace brisquel {

Sprite PowerPicture(std::string_view powerCode, int powerClass);
// The framed picture that stands for a power in the team.
Sprite PowerCardPicture(std::string_view powerCode, int powerClass);
Sprite PowerElementIcon(std::string_view powerCode);

}  // namespace brisquel

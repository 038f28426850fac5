#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace brisquel {

// Of a currency or an item.
Sprite CurrencyIcon(std::string_view code);
// The token that stands for a power's PP.
Sprite PowerPointsIcon(std::string_view powerCode);
Sprite AvatarIcon(std::string_view avatarCode);
Sprite SkinIcon(std::string_view skinCode);

}  // namespace brisquel

#pragma once

#include <functional>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"

namespace brisquel {

class Image;

// Of a currency or an item.
Sprite CurrencyIcon(std::string_view code);
// The token that stands for a power's PP.
Sprite PowerPointsIcon(std::string_view powerCode);
Sprite AvatarIcon(std::string_view avatarCode);
Sprite SkinIcon(std::string_view skinCode);

// For a code that the server sent, which this version's bundles may have no picture of. The entry is then drawn
// without it: the lookup gives the empty sprite, and each missing picture is logged once.
Sprite PictureOrNone(const std::function<Sprite()>& lookup);
// Draws the picture, or leaves the image out while there is none.
void ShowPicture(const Handle<Image>& image, const Sprite& picture);
// Both at once, for a code that came from a table or a reply.
void ShowPictureOrNone(const Handle<Image>& image, const std::function<Sprite()>& lookup);

}  // namespace brisquel

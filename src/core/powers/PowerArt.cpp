/*
 * Builds the sprite names of a power's pictures and fetches them from their bundles. For a code
 * "AB" at class 2 the names are "AB_C2" and "ABCard_C2"; the element icon is named by the element
 * alone, whatever the class.
 */
#include "core/powers/PowerArt.h"

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "data/GeneralInfo.h"

namespace brisquel {

Sprite PowerPicture(std::string_view powerCode, int powerClass) {
  return AssetBundlesManager::GetSprite("powers_ui_sprites", fmt::format("{}_C{}", powerCode, powerClass));
}

Sprite PowerCardPicture(std::string_view powerCode, int powerClass) {
  return AssetBundlesManager::GetSprite("powers_ui_cards", fmt::format("{}Card_C{}", powerCode, powerClass));
}

Sprite PowerElementIcon(std::string_view powerCode) {
  return AssetBundlesManager::GetSprite("powers_elements", GeneralInfo::GetPowerElement(powerCode));
}

}  // namespace brisquel

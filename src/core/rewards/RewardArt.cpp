#include "core/rewards/RewardArt.h"

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"

namespace brisquel {

Sprite CurrencyIcon(std::string_view code) {
  return AssetBundlesManager::GetSprite("generic_ui_currency", code);
}

Sprite PowerPointsIcon(std::string_view powerCode) {
  return AssetBundlesManager::GetSprite("powers_ui_pp", fmt::format("{}PP", powerCode));
}

Sprite AvatarIcon(std::string_view avatarCode) {
  return AssetBundlesManager::GetSprite("status_ui_avatars", avatarCode);
}

Sprite SkinIcon(std::string_view skinCode) {
  return AssetBundlesManager::GetSprite(fmt::format("pops_classic{}", skinCode), fmt::format("MailIcon{}", skinCode));
}

}  // namespace brisquel

#pragma once

#include <string>

#include "rules/Worlds.h"

namespace brisquel::rules {

// What a player may do only so often a day. The table "dailies" says how often.
namespace daily {
inline constexpr char kContinueAd[] = "ADV_CONTINUE_AD";
inline constexpr char kBoostLuckAd[] = "ADV_BOOST_LUCK_AD";
inline constexpr char kEnergyAd[] = "ENERGY_TANK_REF_AD";
inline constexpr char kEmbersAd[] = "HOME_C01_AD";
inline constexpr char kShopGift[] = "SHOP_GIFT";
inline constexpr char kCapsulesRefreshAd[] = "SHOP_ITEM_REF_AD";
inline constexpr char kMerchantsRefreshEmbers[] = "SHOP_MERC_REF_C01";
inline constexpr char kMerchantsRefreshAd[] = "SHOP_MERC_REF_AD";
inline constexpr char kMerchantsBarBonus[] = "SHOP_MERC_BAR_BONUS";
}  // namespace daily

// Gifts that are claimed step by step.
namespace ladder {
inline constexpr char kStatusLevel[] = "STATUSLV";
inline constexpr char kGiantGifts[] = "ADVBIGGIFT";
inline constexpr char kWorldGifts[] = "ADVWORLDS";

inline std::string ActGifts(int world, int difficulty) {
  return "ADVACTS_W" + std::to_string(world) + "_" + DifficultyCode(difficulty);
}
}  // namespace ladder

}  // namespace brisquel::rules

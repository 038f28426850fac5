/*
 * Tells from the key alone whether its value is JSON, first by whole keys and then by families.
 */
#include "data/save/JsonKeys.h"

#include <algorithm>
#include <array>

#include "data/save/SaveKeys.h"

namespace brisquel::keys {
namespace {

// A family's code is one segment of the key.
bool IsOf(const KeyFamily& family, std::string_view key) {
  if (!key.starts_with(family.prefix) || !key.ends_with(family.suffix)) return false;
  // The code needs at least one character, so "info." alone does not count. This also keeps the
  // length below from wrapping around.
  if (key.size() <= family.prefix.size() + family.suffix.size()) return false;
  const std::string_view code =
      key.substr(family.prefix.size(), key.size() - family.prefix.size() - family.suffix.size());
  // "info.adventureactsrewards.w1" is therefore not of kInfo, and kActGifts has to be listed as
  // well.
  return code.find('.') == code.npos;
}

constexpr std::array kJsonFamilies = {kInfo, kActGifts, kWorldScores, kShowcasePops, kMailRewards};

// These must match in full: "player.avatars" is here, while "player.avatars.set" holds a plain
// code.
constexpr std::array<std::string_view, 14> kJsonKeys = {
    kDecorations, kGameplayStats, kIncrement,         kAvatars,      kClassicSkins,       kDailyLoginBonus, kDailyTask,
    kWorldsStars, kPopsLuck,      kLevelLeaderboards, kEndlessStats, kEndlessLeaderboard, kMails,           kBadges,
};

}  // namespace

bool HoldsJson(std::string_view key) {
  if (std::ranges::find(kJsonKeys, key) != kJsonKeys.end()) return true;
  return std::ranges::any_of(kJsonFamilies, [key](const KeyFamily& family) { return IsOf(family, key); });
}

}  // namespace brisquel::keys

/*
 * Names the keys of the save in one place, so that the import that writes a value and the code
 * that reads it agree. A plain constant is a whole key, while a KeyFamily builds one from a
 * prefix, a code or number and an optional suffix. Changing a text here cuts the game off from
 * what is already saved under the old one.
 */
#pragma once

#include <string>
#include <string_view>

namespace brisquel {

// How the save and the server write a flag.
inline constexpr char kYes[] = "Y";
inline constexpr char kNo[] = "N";

// Keys that differ by a code or number: keys::kCurrency("C01") is "currency.C01".
struct KeyFamily {
  // The code goes between the two parts: kLunchboxCode(2) is "lunchboxes.2.code".
  std::string operator()(std::string_view code) const { return std::string(prefix).append(code).append(suffix); }
  // Written without leading zeros, so kWorldScores(3) is "adventure.score.w3".
  std::string operator()(int number) const { return (*this)(std::to_string(number)); }

  // Only a view, so the text must outlive the family; the string literals below do.
  std::string_view prefix;
  std::string_view suffix = {};
};

}  // namespace brisquel

// The save keys that the import writes. data/tables shows what each holds.
namespace brisquel::keys {

// By table name. It is written after the table's rows.
inline constexpr KeyFamily kVersion{"versions."};
inline constexpr KeyFamily kInfo{"info."};
// Lies under the prefix of kInfo, but its codes hold a further dot, so HoldsJson checks it as a
// family of its own.
inline constexpr KeyFamily kActGifts{"info.adventureactsrewards.w"};

inline constexpr char kPlayerName[] = "status.name";
inline constexpr char kPublicId[] = "status.publicID";
inline constexpr char kPlayerLevel[] = "status.level";
inline constexpr char kXpForNextLevel[] = "status.xpForNextLevel";
inline constexpr char kLives[] = "status.lives";
inline constexpr char kLunchboxSlots[] = "status.lunchboxSlots";
inline constexpr char kTotalLoginDays[] = "status.totalLoginDays";
inline constexpr char kNextDateChange[] = "status.nextDateChange";
inline constexpr char kDecorations[] = "status.decorations";
inline constexpr char kGameplayStats[] = "gameplay.stats";
inline constexpr char kTutorialStep[] = "tutorial.step";

inline constexpr KeyFamily kCurrency{"currency."};
// One object from currency to percent. Collection::Grant raises it and BonusPercent reads it.
inline constexpr char kIncrement[] = "player.increment";
// An object from owned code to flag, where kYes marks the one in use.
inline constexpr char kAvatars[] = "player.avatars";
// The code in use as plain text. Collection::Use writes it together with the flags above.
inline constexpr char kAvatarInUse[] = "player.avatars.set";
inline constexpr char kClassicSkins[] = "player.classicskins";
inline constexpr char kClassicSkinInUse[] = "player.classicskins.set";

inline constexpr KeyFamily kPowerStars{"powers.stars."};
inline constexpr KeyFamily kPowerClass{"powers.class."};
inline constexpr KeyFamily kPowerPp{"powers.pp."};
// By team slot, counted from 0.
inline constexpr KeyFamily kTeamSlot{"powers.team."};

inline constexpr KeyFamily kDailyUsesLeft{"dailies."};
inline constexpr char kDailyLoginBonus[] = "dailyloginbonus";
inline constexpr char kDailyTask[] = "dailytask";
// By ladder, the number of gifts taken so far.
inline constexpr KeyFamily kClaimedSteps{"claimables."};

// By world, counted from 1. Holds difficulty code, then level, then the score, and a difficulty
// that is present counts as open.
inline constexpr KeyFamily kWorldScores{"adventure.score.w"};
// One object for all worlds: world number, then difficulty code, then stars.
inline constexpr char kWorldsStars[] = "adventure.worldsStars";
// The sum of the stars above under a key of its own, so whoever changes one has to change the
// other.
inline constexpr char kTotalStars[] = "adventure.worldsStars.total";
inline constexpr char kPopsLuck[] = "adventure.popsLuck";
inline constexpr KeyFamily kActiveBoost{"adventure.activeBoosts."};
// The same text as kActiveBoost("total"), so no boost may have the code "total".
inline constexpr char kActiveBoostsTotal[] = "adventure.activeBoosts.total";
// World, difficulty code, level and position, in that order from the outside in.
inline constexpr char kLevelLeaderboards[] = "adventure.leaderboards";
inline constexpr char kEndlessStats[] = "endless.stats";
inline constexpr char kEndlessLeaderboard[] = "endless.leaderboards";
// The player's own place. The key is missing while the player is not on the board.
inline constexpr char kEndlessPosition[] = "endless.leaderboards.playerPos";
inline constexpr KeyFamily kShowcasePops{"showcase.pops.w"};

inline constexpr char kEnergyValue[] = "energy.energyValue";
inline constexpr char kEnergyLastRefresh[] = "energy.lastRefreshDate";
inline constexpr char kEnergyTankValue[] = "energy.energyTankValue";
inline constexpr char kEnergyTankCap[] = "energy.energyTankCap";
// Comes with the energy table, but LoadEnergy and SaveEnergy leave it alone.
inline constexpr char kEnergyEmbersRefreshes[] = "energy.dailyEmbersRefreshes";

// By capsule slot, 0 to 8.
inline constexpr KeyFamily kItemCode{"shop.items.code."};
// The families of a capsule go together by slot: kItemValue(4) belongs to kItemCode(4).
inline constexpr KeyFamily kItemValue{"shop.items.value."};
inline constexpr KeyFamily kItemCostCode{"shop.items.costCode."};
inline constexpr KeyFamily kItemCostValue{"shop.items.costValue."};
inline constexpr KeyFamily kItemBonusCode{"shop.items.bonusCode."};
inline constexpr KeyFamily kItemBonusValue{"shop.items.bonusValue."};
inline constexpr KeyFamily kItemSold{"shop.items.sold."};
inline constexpr KeyFamily kItemBarFill{"shop.items.barFill."};
// One key for the whole shop, not one per slot.
inline constexpr char kItemsBar[] = "shop.items.itemsBar";
inline constexpr char kItemsRefreshDate[] = "shop.items.refreshDate";

// By merchant, 1 or 2.
inline constexpr KeyFamily kMerchantPower{"shop.merchants.ppCode."};
// As with the capsules, the same number ties a merchant's keys together.
inline constexpr KeyFamily kMerchantPp{"shop.merchants.ppValue."};
inline constexpr KeyFamily kMerchantCostCode{"shop.merchants.costCode."};
inline constexpr KeyFamily kMerchantCostValue{"shop.merchants.costValue."};
inline constexpr KeyFamily kMerchantSold{"shop.merchants.sold."};
inline constexpr KeyFamily kMerchantBarFill{"shop.merchants.barFill."};
inline constexpr char kMerchantsBar[] = "shop.merchants.merchantsBar";
inline constexpr char kMerchantsRefreshDate[] = "shop.merchants.refreshDate";

inline constexpr KeyFamily kBundleStep{"supply.bundles.step."};
inline constexpr KeyFamily kBundleTimesPurchased{"supply.bundles.timesPurchased."};
inline constexpr KeyFamily kBundlePurchasableDate{"supply.bundles.purchasableDate."};
inline constexpr KeyFamily kTimedBundleStep{"supply.timedBundles.step."};
inline constexpr KeyFamily kTimedBundleClaimableDate{"supply.timedBundles.claimableDate."};
inline constexpr KeyFamily kOfferSold{"supply.offers.sold."};

// By banner.
inline constexpr KeyFamily kCrackleDaily{"crackle.daily."};
inline constexpr KeyFamily kCrackleBonusBar{"crackle.bonusBar."};
inline constexpr KeyFamily kCrackleHolkDouble{"crackle.holkDouble."};
inline constexpr KeyFamily kCrackleCrystalBonus{"crackle.crystalBonus."};

inline constexpr KeyFamily kLunchboxCode{"lunchboxes.", ".code"};
// Written with kLunchboxCode, as a slot needs both.
inline constexpr KeyFamily kLunchboxUnlockDate{"lunchboxes.", ".unlockDate"};
inline constexpr char kLunchboxBar[] = "lunchboxes.spBarValue";
// The dot sets these apart from kLunchboxBar, whose key goes on with "Value" instead.
inline constexpr KeyFamily kLunchboxBarClaimed{"lunchboxes.spBar."};

inline constexpr char kMails[] = "mailbox.mails";

// The badges' dots, which the game keeps itself.
inline constexpr char kBadges[] = "notification";
// By code, with JSON under each key, so HoldsJson knows it as a family.
inline constexpr KeyFamily kMailRewards{"mailbox.rewards."};

}  // namespace brisquel::keys

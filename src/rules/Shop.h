#pragma once

#include <array>
#include <cstdint>

#include "rules/Currencies.h"

namespace brisquel::rules {

// The shop's fixed prices, amounts and dates. Moments are Unix seconds.

struct GolivesOffer {
  const char* code;
  int embers;
  int golives;
};
inline constexpr std::array kGolivesOffers{GolivesOffer{"SHOP_C02_01", 250, 20'000},
                                           GolivesOffer{"SHOP_C02_02", 1000, 90'000},
                                           GolivesOffer{"SHOP_C02_03", 2500, 220'000}};
// The field that follows the code of a Golives offer.
inline constexpr char kGolivesOfferMark[] = "-1";

struct EmbersPack {
  const char* code;
  int embers;
};
inline constexpr std::array kEmbersPacks{EmbersPack{"SHOP_C01_01", 1000}, EmbersPack{"SHOP_C01_02", 2500},
                                         EmbersPack{"SHOP_C01_03", 7500}};

inline constexpr char kShopAvatar[] = "A2";

// A refresh is paid with Embers or with this.
inline constexpr char kPaidByAd[] = "AD";

inline constexpr int kMerchants = 2;
inline constexpr int kMerchantsRefreshCost = 50;
inline constexpr int kFullMerchantsBar = 100;

// A shelf of capsules is paid in one of these.
inline constexpr std::array kCapsuleCurrencies{currency::kEmbers, currency::kGolives, currency::kEssences};
inline constexpr int kCapsulesPerShelf = 3;
inline constexpr int kCapsulesRefreshCost = 25;
// Stands in a reply in place of the item of a capsule that is sold.
inline constexpr char kSoldCapsule[] = "SOLD";

struct ItemsBarReward {
  int points;
  const char* code;
  int amount;
};
inline constexpr std::array kItemsBarRewards{ItemsBarReward{100, currency::kSilver, 2500},
                                             ItemsBarReward{200, currency::kGold, 1},
                                             ItemsBarReward{400, currency::kCrystal, 1}};

int64_t NextCapsulesRefresh(int64_t now, bool allSold);

inline constexpr int kDrillerDays = 7;
inline constexpr int kStepUpSteps = 4;
inline constexpr int kStepUpDays = 7;

// When a bundle that sells out now is back. The next daily reset ends the first of its days.
int64_t BundleReopening(int64_t now, int days);

constexpr int NextStepUp(int step) {
  return step % kStepUpSteps + 1;
}

// Of a bundle that is on sale: a count that reached the limit belongs to the period before.
constexpr int PurchasesThisPeriod(int timesPurchased, int maxPurchases) {
  return timesPurchased < maxPurchases ? timesPurchased : 0;
}

}  // namespace brisquel::rules

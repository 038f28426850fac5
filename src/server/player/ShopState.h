#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "rules/Reward.h"
#include "rules/Shop.h"
#include "rules/Summons.h"

namespace brisquel::server {

using rules::kCapsuleCurrencies;
using rules::kCapsulesPerShelf;
using rules::kMerchants;

struct Capsule {
  rules::Reward reward;
  int cost = 0;
  rules::Reward bonus;
  int barFill = 0;
  bool sold = false;
  int64_t soldUntil = 0;  // A refresh from then on refills its place.
};

struct Capsules {
  std::map<std::string, std::array<Capsule, kCapsulesPerShelf>> shelves;  // By the currency that pays.
  int bar = 0;
  int64_t nextRefresh = 0;
};

struct MerchantOffer {
  std::string power;
  int pp = 0;
  rules::Reward cost;
  int barFill = 0;
  bool lucky = false;
  bool sold = false;
};

struct Merchants {
  std::array<MerchantOffer, kMerchants> offers;
  int bar = 0;
  int64_t nextRefresh = 0;
};

struct SupplyBundle {
  std::optional<int64_t> purchasableFrom = 0;  // None when sold out for good, or while its days are being claimed.
  int step = 1;
  int timesPurchased = 0;
};

struct TimedBundle {
  std::optional<int64_t> nextClaim;
  int step = 1;
};

struct Supply {
  std::map<std::string, SupplyBundle> bundles;
  std::map<std::string, TimedBundle> timedBundles;
  std::set<std::string> soldOffers;
};

struct Crackle {
  bool dailyAvailable = true;
  rules::BannerState banner;
};

}  // namespace brisquel::server

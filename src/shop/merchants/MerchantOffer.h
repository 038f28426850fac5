#pragma once

#include <string>

#include "engine/base/Json.h"
#include "rules/Reward.h"

namespace brisquel {

// What a merchant sells. Merchants count from 1, in the save and in requests.
struct MerchantOffer {
  static MerchantOffer Load(int merchant);
  // One of a refresh's reply.
  static void Store(int merchant, const Json& offer);

  int merchant = 0;
  std::string powerCode;
  int powerPP = 0;
  rules::Reward cost;
  int barFillValue = 0;
  bool isLuckyDrop = false;
  bool isSold = false;
};

}  // namespace brisquel

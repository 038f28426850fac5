#pragma once

#include "server/data/Random.h"
#include "server/data/Tables.h"
#include "server/player/ShopState.h"

namespace brisquel::server {

// Three different capsules from the table "capsules", paid in this currency.
std::array<Capsule, kCapsulesPerShelf> RollShelf(const Tables& tables, Random& random, const std::string& currency);

// Offers of two different powers, from the table "merchants".
std::array<MerchantOffer, kMerchants> RollMerchants(const Tables& tables, Random& random);

}  // namespace brisquel::server

#pragma once

#include "server/api/Call.h"

namespace brisquel::server {

// For what costs nothing: Embers packs, classic skins and bundles.
inline void RequireFreeGoods(const Call& call) {
  Require(call.services.options.grantsFreeGoods, "free goods are off");
}

// The game's countdown may run out a moment before the server's clock does.
inline bool IsDue(const Call& call, int64_t date) {
  constexpr int64_t kLeeway = 2;
  return call.now + kLeeway >= date;
}

// Whether the request's first field pays for a refresh with an ad rather than with Embers.
inline bool IsPaidByAd(const Call& call) {
  return call.OneOf(0, {rules::currency::kEmbers, rules::kPaidByAd}) == rules::kPaidByAd;
}

}  // namespace brisquel::server

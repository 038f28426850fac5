#pragma once

#include "engine/base/Json.h"
#include "rules/Reward.h"
#include "rules/Shop.h"

namespace brisquel {

inline constexpr int kCapsuleSlots = rules::kCapsuleCurrencies.size() * rules::kCapsulesPerShelf;

// What a capsule holds. Slots count from 0, shelf by shelf.
struct CapsuleOffer {
  static CapsuleOffer Load(int slot);
  // One of a refresh's reply. Its shelf decides the currency that pays.
  static void Store(int slot, const Json& offer);

  int Shelf() const { return slot / rules::kCapsulesPerShelf; }
  int Column() const { return slot % rules::kCapsulesPerShelf; }

  int slot = 0;
  rules::Reward item;
  rules::Reward cost;
  rules::Reward bonus;
  int barFillValue = 0;
  bool isSold = false;
};

}  // namespace brisquel

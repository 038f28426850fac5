/*
 * Sells capsules from one shelf per currency, kept in the player's capsules together with the next
 * refresh date and a bar of points. Both refreshes go through Restock and answer with the shelves.
 * Buying empties a place until the next date change and fills the bar, whose points
 * GetItemBarReward trades for rewards.
 */
#include "rules/DateChange.h"
#include "server/api/Routes.h"
#include "server/api/shop/ShopRules.h"
#include "server/player/ShopStock.h"

namespace brisquel::server {
namespace {

// Refills the places that were emptied before today, and if asked those that are still on sale.
void Restock(Call& call, bool replacesUnsold) {
  for (auto& [currency, shelf] : call.player.capsules.shelves) {
    const auto fresh = RollShelf(call.tables, call.random, currency);
    for (size_t column = 0; column < shelf.size(); ++column) {
      // A sold place waits for its soldUntil whatever replacesUnsold says, so a refresh by the
      // player does not refill what was bought today.
      if (shelf[column].sold ? IsDue(call, shelf[column].soldUntil) : replacesUnsold) shelf[column] = fresh[column];
    }
  }
}

bool IsAllSold(const Capsules& capsules) {
  return std::ranges::all_of(capsules.shelves,
                             [](const auto& shelf) { return std::ranges::all_of(shelf.second, &Capsule::sold); });
}

void ReplyWithShelves(Call& call) {
  std::vector<Rows> shelves;
  // The reply follows the order of kCapsuleCurrencies, not that of the shelves. A sold place keeps
  // its row, with kSoldCapsule as its code.
  for (const char* currency : kCapsuleCurrencies) {
    Rows& rows = shelves.emplace_back();
    for (const Capsule& capsule : call.player.capsules.shelves.at(currency)) {
      rows.push_back({{"RewardCode", capsule.sold ? rules::kSoldCapsule : capsule.reward.code},
                      {"RewardValue", capsule.reward.amount},
                      {"RewardCost", capsule.cost},
                      {"BonusCurrCode", capsule.bonus.code},
                      {"BonusCurrValue", capsule.bonus.amount},
                      {"BarFillValue", capsule.barFill}});
    }
  }
  call.Reply(shelves);
}

// An early call is answered with the stock as it is.
void RefreshItemsByTime(Call& call) {
  Capsules& capsules = call.player.capsules;
  const bool isDue = IsDue(call, capsules.nextRefresh);
  Restock(call, isDue);
  const bool allSold = IsAllSold(capsules);
  // IsDue accepts a call slightly early, so the later of the two moments counts: called at 998 for
  // a date of 1000, the next refresh is reckoned from 1000. It also depends on allSold, which is
  // only known after Restock.
  if (isDue) capsules.nextRefresh = rules::NextCapsulesRefresh(std::max(call.now, capsules.nextRefresh), allSold);
  if (!allSold) ReplyWithShelves(call);
}

void RefreshItemsByPlayer(Call& call) {
  if (IsPaidByAd(call)) {
    call.player.UseDaily(daily::kCapsulesRefreshAd);
  } else {
    call.player.Spend(rules::currency::kEmbers, rules::kCapsulesRefreshCost);
  }
  Restock(call, true);
  Require(!IsAllSold(call.player.capsules), "all sold");
  ReplyWithShelves(call);
}

void BuyItemCapsule(Call& call) {
  Capsules& capsules = call.player.capsules;
  const std::string& currency = call.Text(1);
  // Checked before the lookup below, as operator[] would add an empty shelf for an unknown
  // currency.
  RequireWellFormed(capsules.shelves.contains(currency), "unknown shelf");
  Capsule& capsule = capsules.shelves[currency][call.Int(0, 0, kCapsulesPerShelf - 1)];
  // Marks the place as sold and tests what it was before in one step.
  Require(!std::exchange(capsule.sold, true), "sold out");
  capsule.soldUntil = rules::NextDateChange(call.now);
  call.player.Spend(currency, capsule.cost);
  call.player.Give(capsule.reward.code, capsule.reward.amount);
  call.player.Give(capsule.bonus.code, capsule.bonus.amount);
  capsules.bar += capsule.barFill;
}

void GetItemBarReward(Call& call) {
  int& bar = call.player.capsules.bar;
  for (const rules::ItemsBarReward& reward : rules::kItemsBarRewards) {
    // Compared as text, so anything but the exact digits of a listed reward falls through to the
    // refusal.
    if (call.Text(0) != std::to_string(reward.points)) continue;
    Require(bar >= reward.points, "not enough points");
    // Points beyond the price stay: a bar of 70 less a reward of 50 leaves 20.
    bar -= reward.points;
    return call.player.Give(reward.code, reward.amount);
  }
  Refuse("unknown reward");
}

}  // namespace

void AddCapsulesEndpoints(Routes& routes) {
  routes.Add("shop/items/refreshItemsByTime", RefreshItemsByTime);
  routes.Add("shop/items/refreshItemsByPlayer", RefreshItemsByPlayer, {.fields = 1, .repeatable = true});
  routes.Add("shop/items/buyItemCapsule", BuyItemCapsule, {.fields = 2, .repeatable = true});
  routes.Add("shop/items/getItemBarReward", GetItemBarReward, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server

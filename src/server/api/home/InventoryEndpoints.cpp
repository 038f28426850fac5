/*
 * Opens items and lunchboxes and keeps the lunchbox bar. Items without essences, lunchboxes that
 * are due and lunchboxes opened early for embers all end in the same loot roll, which can also
 * fill the bar. A full bar pays one reward and empties, and embers make the claimed rewards
 * available again.
 */
#include "rules/Currencies.h"
#include "rules/HomeRewards.h"
#include "rules/Lunchboxes.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

// The game unlocks a lunchbox by its own clock.
constexpr int kUnlockGraceSeconds = 5;

// The reply holds the plain amounts: the game adds the percent bonus by itself.
void OpenLoot(Call& call, const std::string& code) {
  Rows rewards;
  for (const Row& row : call.tables["loot"].Where({{"LootCode", code}})) {
    // Each row rolls on its own, so one code can give several rewards or none.
    if (!call.random.Chance(row.Number("Chance"))) continue;
    const int amount = call.random.Between(row.Int("ValueMin"), row.Int("ValueMax"));
    call.player.GiveRaised(row.Text("RewardCode"), amount);
    rewards.push_back({{row.Text("RewardCode"), amount}});
  }
  // Loot that is not a lunchbox has no row here and leaves the bar alone.
  if (const Row* lunchbox = call.tables["currencylunchbox"].Find({{"LunchboxCode", code}})) {
    int& bar = call.player.lunchboxes.bar;
    bar = rules::RaisedLunchboxBar(bar, lunchbox->Int("BarFillAmount"));
  }
  call.Reply(kOk, rewards);
}

void UseItem(Call& call) {
  const std::string& code = call.Text(0);
  Require(call.tables["currency"].Get(code).Flag("CurrencyUsableFlag"), "not usable");
  call.player.Spend(code, 1);
  // A count of zero means the item holds no essences, and its code goes on to the loot rows.
  if (const int essences = rules::EssencesIn(code)) return call.player.Give(rules::currency::kEssences, essences);
  OpenLoot(call, code);
}

// Empties the slot that the request names.
LunchboxSlot TakeLunchbox(Call& call) {
  // Requests count slots from 1, so slot 1 is index 0.
  LunchboxSlot& slot = call.player.lunchboxes.slots.at(call.Int(0, 1, kMaxLunchboxSlots) - 1);
  Require(!slot.code.empty() && slot.unlockDate, "empty slot");
  // Hands back the old content and leaves the slot empty, so a lunchbox opens once.
  return std::exchange(slot, {});
}

void OpenLunchbox(Call& call) {
  const LunchboxSlot lunchbox = TakeLunchbox(call);
  Require(*lunchbox.unlockDate <= call.now + kUnlockGraceSeconds, "still locked");
  OpenLoot(call, lunchbox.code);
}

// The price of the whole seconds left, cut toward zero, as the game shows it.
void OpenLunchboxAtOnce(Call& call) {
  const LunchboxSlot lunchbox = TakeLunchbox(call);
  // An unlock date of 1000 with the clock at 909.3 leaves 90.7 seconds, priced as 90. A date
  // already past gives zero or less.
  const auto secondsLeft =
      static_cast<int64_t>(static_cast<double>(*lunchbox.unlockDate) - call.services.options.clock());
  call.player.Spend(rules::currency::kEmbers, rules::InstantOpenCost(secondsLeft));
  OpenLoot(call, lunchbox.code);
}

void ClaimBarReward(Call& call) {
  Lunchboxes& lunchboxes = call.player.lunchboxes;
  const std::string& code = call.Text(0);
  Require(lunchboxes.bar == rules::kFullLunchboxBar, "bar not full");
  // The insert reports false for a code already in the set, so each reward pays once until a
  // refresh clears the set.
  Require(lunchboxes.claimedBarRewards.insert(code).second, "claimed already");
  const auto reward =
      std::ranges::find_if(rules::kLunchboxBarRewards, [&](const auto& one) { return one.code == code; });
  Require(reward != rules::kLunchboxBarRewards.end(), "no such reward");
  call.player.Give(code, reward->amount);
  lunchboxes.bar = 0;
}

void RefreshBarRewards(Call& call) {
  std::set<std::string>& claimed = call.player.lunchboxes.claimedBarRewards;
  Require(!claimed.empty(), "nothing claimed");
  // The price depends on how many rewards were claimed, so it is taken before the set is cleared.
  call.player.Spend(rules::currency::kEmbers, rules::LunchboxBarRefreshCost(static_cast<int>(claimed.size())));
  claimed.clear();
}

}  // namespace

void AddInventoryEndpoints(Routes& routes) {
  routes.Add("inventory/useItem", UseItem, {.fields = 1});
  routes.Add("lunchBoxes/openLunchBox", OpenLunchbox, {.fields = 1, .repeatable = true});
  routes.Add("lunchBoxes/openLunchboxSpeedUp", OpenLunchboxAtOnce, {.fields = 1, .repeatable = true});
  routes.Add("lunchBoxes/getLunchboxBarReward", ClaimBarReward, {.fields = 1, .repeatable = true});
  routes.Add("lunchBoxes/refreshLunchboxBarRewards", RefreshBarRewards, {.repeatable = true});
}

}  // namespace brisquel::server

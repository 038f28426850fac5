/*
 * Draws the rewards of a summon and hands them to a player. SummonRates::Of reads the chances of
 * the three groups, DrawSummonReward picks a group and then a row within it, and GiveSummonReward
 * applies the result. In between, the reward travels as a Row, whose RewardType tells the last
 * step whether to give an item or power points.
 */
#include "server/player/SummonDraws.h"

#include "rules/PowerPoints.h"
#include "rules/Summons.h"

namespace brisquel::server {
namespace {

// The order must match the weights listed in DrawSummonReward, since the index drawn there is
// compared with these values.
enum Group { kOp, kSp, kItem };

Row RewardRow(const std::string& code, const char* type, int value, int orb) {
  return {{"RewardCode", code}, {"RewardType", type}, {"RewardValue", value}, {"RewardOrbRarity", orb}};
}

// The banner's rows carry no rarity that is used here, so each is looked up in the table "powers".
// Rows of another rarity leave the pool before the pick, so DropRate weighs only the powers of the
// wanted rarity against each other.
Row DrawPower(const Tables& tables, Random& random, std::string_view rarity, rules::Orb orb) {
  Rows powers = tables["cracklebannerspower"].All();
  std::erase_if(powers, [&](const Row& power) {
    return tables["powers"].Get(power.Text("RewardCode")).Text("PowersRarity") != rarity;
  });
  return RewardRow(random.Pick(powers, "DropRate").Text("RewardCode"), rules::kPowerReward, rules::kSummonedPp, orb);
}

Row DrawItem(const Tables& tables, Random& random) {
  const Row item = random.Pick(tables["cracklebannersitem"].All(), "DropRate");
  const std::string& code = item.Text("CurrencyCode");
  const bool isRare = tables["currency"].Get(code).Int("CurrRarityCode") > 0;
  return RewardRow(code, rules::kItemReward, random.Between(item.Int("CurrValueMin"), item.Int("CurrValueMax")),
                   isRare ? rules::kRareItemOrb : rules::kCommonItemOrb);
}

}  // namespace

SummonRates SummonRates::Of(const Tables& tables, bool multi, const std::string& boost) {
  const Row& row = tables["crackletotalrates"].Get(boost);
  // Gives column names such as "multiRateOP" or "singleRateItem".
  const std::string prefix = multi ? "multiRate" : "singleRate";
  return {row.Number(prefix + "OP"), row.Number(prefix + "SP"), row.Number(prefix + "Item")};
}

Row DrawSummonReward(const Tables& tables, Random& random, SummonRates rates) {
  const size_t group = random.Weighted({rates.op, rates.sp, rates.item});
  if (group == kOp) return DrawPower(tables, random, rules::kRarityOp, rules::kOpOrb);
  if (group == kSp) return DrawPower(tables, random, rules::kRaritySp, rules::kSpOrb);
  return DrawItem(tables, random);
}

void GiveSummonReward(Player& player, const Row& reward) {
  const std::string& code = reward.Text("RewardCode");
  const int value = reward.Int("RewardValue");
  if (reward.Text("RewardType") == rules::kItemReward) return player.Give(code, value);

  // Only the first points for a power of this rarity bring its avatar. Later draws of the same
  // power add points alone.
  const bool isNew = player.AddPP(code, value);
  if (isNew && player.PowerRarity(code) == rules::kRarityOp) player.GiveFirstAvatarOf(code);
}

}  // namespace brisquel::server

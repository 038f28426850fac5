/*
 * Hands out gifts for collected stars, along separate ladders of steps. Each handler counts the
 * stars that matter to its ladder, lets ClaimWithStars check and record the claim, then pays the
 * row for that step. The request's first field is the number of steps claimed so far, so the first
 * gift is asked for with 0.
 */
#include "rules/AdventureMap.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

constexpr int kRewardsPerGift = 4;

// Gives the number of the step that it has claimed.
int ClaimWithStars(Call& call, const std::string& ladder, int stars, int starsPerStep) {
  const int claimed = call.Int(0, 0, rules::kWorlds * rules::kStarsPerWorld);
  // The next step must be fully earned: with 2 steps claimed, the player needs 3 times
  // starsPerStep.
  Require(stars >= starsPerStep * (claimed + 1), "not enough stars");
  call.player.ClaimStep(ladder, claimed);
  return claimed + 1;
}

void PayGift(Player& player, const Row& gift) {
  for (int reward = 1; reward <= kRewardsPerGift; ++reward) {
    const std::string number = std::to_string(reward);
    const std::string& code = gift.Text("RewardCode" + number);
    // A gift may have fewer than four rewards; an empty code marks an unused place.
    if (!code.empty()) player.Give(code, gift.Int("RewardValue" + number));
  }
}

void GetAdventureBigGift(Call& call) {
  const int stars = call.player.adventure.TotalStars();
  const int step = ClaimWithStars(call, rules::ladder::kGiantGifts, stars, rules::kStarsPerGiantGift);
  // This table numbers its steps from 0, unlike the other two gift tables: the first claim returns
  // 1 and reads the row with Step 0.
  const Row& gift = call.tables["adventurebigrewards"].Get({{"Step", step - 1}});
  call.player.Give(gift.Text("RewardCode"), gift.Int("RewardValue"));
}

void GetAdventureWorldGiftRewards(Call& call) {
  const int stars = call.player.adventure.TotalStars();
  const int step = ClaimWithStars(call, rules::ladder::kWorldGifts, stars, rules::kStarsPerGift);
  PayGift(call.player, call.tables["adventureworldsrewards"].Get({{"Step", step}}));
}

void GetAdventureActGiftRewards(Call& call) {
  const int world = call.Numbered(1, 'W', 1, kWorlds);
  const int difficulty = call.Difficulty(2);
  const int stars = call.player.adventure.Stars(world, difficulty);
  // Every pair of world and difficulty has a ladder of its own, and only the stars won in that
  // pair count towards it.
  const int step = ClaimWithStars(call, rules::ladder::ActGifts(world, difficulty), stars, rules::kStarsPerGift);
  // The table is keyed by the codes as sent, such as "W1" and "D2", which the lines above have
  // already checked.
  const Row key{{"World", call.Text(1)}, {"Difficulty", call.Text(2)}, {"Step", step}};
  PayGift(call.player, call.tables["adventureactsrewards"].Get(key));
}

}  // namespace

void AddStarGiftEndpoints(Routes& routes) {
  routes.Add("adventure/getAdventureBigGift", GetAdventureBigGift, {.fields = 1, .repeatable = true});
  routes.Add("adventure/getAdventureWorldGiftRewards", GetAdventureWorldGiftRewards, {.fields = 1, .repeatable = true});
  routes.Add("adventure/getAdventureActGiftRewards", GetAdventureActGiftRewards, {.fields = 3, .repeatable = true});
}

}  // namespace brisquel::server

/*
 * Handles the player's profile: the selected avatar and skin, the name, and the rewards of the
 * level steps. Each change is checked against what the player owns or has reached before it is
 * made.
 */
#include "rules/Currencies.h"
#include "rules/PlayerName.h"
#include "rules/Profile.h"
#include "server/api/Routes.h"

namespace brisquel::server {
namespace {

void Select(Collection& collection, const std::string& code) {
  // The imported collection marks the owned code that equals the selected one, so selecting a code
  // outside it would leave no row marked.
  Require(collection.Owns(code), "not owned");
  collection.selected = code;
}

void SelectAvatar(Call& call) {
  Select(call.player.avatars, call.Text(0));
}

void SelectSkin(Call& call) {
  Select(call.player.skins, call.Text(0));
}

void ChangeName(Call& call) {
  Require(rules::IsPlayerName(call.Text(0)), "not a name");
  call.player.Spend(rules::currency::kEmbers, rules::kNameChangeEmbers);
  call.player.status.name = call.Text(0);
}

void ClaimLevelStep(Call& call) {
  Status& status = call.player.status;
  const int claimed = call.Int(0, 0, rules::kClaimableLevelSteps - 1);
  // Claimed steps count from 0 but LevelOfStep is asked from 1: claiming step 0 needs the level of
  // step 1.
  Require(status.experience.level >= rules::LevelOfStep(claimed + 1), "level not reached");
  call.player.ClaimStep(ladder::kStatusLevel, claimed);

  const rules::LevelStep& step = rules::LevelSteps()[claimed];
  for (const auto& [code, amount] : step.rewards) call.player.Give(code, amount);
  // Lives and lunchbox slots are counts in the status, so they are raised here, besides the step's
  // listed rewards.
  if (step.rarity == rules::StepRarity::Life) ++status.lives;
  if (step.rarity == rules::StepRarity::LunchboxSlot) ++status.lunchboxSlots;
}

}  // namespace

void AddProfileEndpoints(Routes& routes) {
  routes.Add("avatar/selectPlayerAvatar", SelectAvatar, {.fields = 1});
  routes.Add("skins/selectClassicSkins", SelectSkin, {.fields = 1});
  routes.Add("player/changePlayerName", ChangeName, {.fields = 1, .freeText = true});
  routes.Add("levelRewards/getLevelStepRewards", ClaimLevelStep, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server

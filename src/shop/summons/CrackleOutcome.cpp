/*
 * Turns a summon's reply into changes of the save and the list of rewards to reveal. The whole
 * reply is read and checked first; then a paid summon books its price, boost, crystal and banner
 * state, and last the draws are granted in their order. The banner state saved here is what
 * LoadBannerState gives to the next plan.
 */
#include "shop/summons/CrackleOutcome.h"

#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Error.h"
#include "rules/Currencies.h"
#include "shop/PowerGrant.h"

namespace brisquel {
namespace {

std::vector<CrackleDraw> ReadDraws(const Json& reply, int count) {
  if (!reply.IsArray() || reply.Size() != count) throw Error("expected {} summon rewards: {}", count, reply.Dump());
  std::vector<CrackleDraw> draws;
  // Each element is itself an array, with the reward as its first entry.
  for (const Json& element : reply.Items()) draws.push_back(CrackleDraw::Read(element.At(0)));
  return draws;
}

void SaveBannerState(const std::string& bannerCode, const rules::BannerState& state) {
  GameSaveManager::SaveKeyToFile(keys::kCrackleBonusBar(bannerCode), state.bar);
  GameSaveManager::SaveFlag(keys::kCrackleHolkDouble(bannerCode), state.holkDoubleRate);
  GameSaveManager::SaveFlag(keys::kCrackleCrystalBonus(bannerCode), state.crystalAvailable);
}

CrackleReward Grant(const CrackleDraw& draw, bool guaranteed) {
  if (!draw.isPower) {
    GameManagerScript::UpdateCurrency(draw.code, draw.value);
    return CrackleReward::Item(draw);
  }
  // The power is loaded before its points are granted, because the reward shows the step from the
  // old total to the new one and whether the power was owned. Swapping these two lines would lose
  // the old state.
  const CrackleReward reward = CrackleReward::Power(draw, save::LoadPower(draw.code), guaranteed);
  const bool isNew = GrantPowerPoints(draw.code, draw.value);
  if (isNew && reward.IsOpPower()) GrantFirstAvatar(draw.code);
  return reward;
}

}  // namespace

// A banner with nothing saved starts with an empty bar and both bonuses open.
rules::BannerState LoadBannerState(const std::string& bannerCode) {
  return {.bar = GameSaveManager::LoadValueFromFile(keys::kCrackleBonusBar(bannerCode), 0),
          .holkDoubleRate = GameSaveManager::LoadFlag(keys::kCrackleHolkDouble(bannerCode), true),
          .crystalAvailable = GameSaveManager::LoadFlag(keys::kCrackleCrystalBonus(bannerCode), true)};
}

std::vector<CrackleReward> ApplyPaidCrackle(const Json& reply, const std::string& bannerCode,
                                            const rules::SummonPlan& plan, const std::string& itemUsed) {
  const std::vector<CrackleDraw> draws = ReadDraws(reply, plan.Rewards());
  // Has to stand before the first currency change: a throw further down would leave the summon
  // paid but not granted.
  if (plan.guaranteed && !draws.back().isPower) throw Error("the guaranteed reward is no power: {}", reply.Dump());

  GameManagerScript::UpdateCurrency(rules::currency::kEmbers, -plan.cost);
  if (itemUsed != rules::kNoBoost) GameManagerScript::UpdateCurrency(itemUsed, -1);
  if (plan.crystalBonus) GameManagerScript::UpdateCurrency(rules::currency::kCrystal, 1);
  SaveBannerState(bannerCode, plan.after);

  std::vector<CrackleReward> rewards;
  // The guaranteed mark follows the orb of the draw, not its place in the list.
  for (const CrackleDraw& draw : draws) rewards.push_back(Grant(draw, draw.orbRarity == rules::kGuaranteedOrb));
  return rewards;
}

std::vector<CrackleReward> ApplyDailyCrackle(const Json& reply, const std::string& bannerCode) {
  const CrackleDraw draw = ReadDraws(reply, 1).front();
  GameSaveManager::SaveKeyToFileAndSync(keys::kCrackleDaily(bannerCode), kNo);
  return {Grant(draw, false)};
}

}  // namespace brisquel

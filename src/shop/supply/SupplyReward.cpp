/*
 * Turns the reward tables into lists of SupplyReward and draws them in a row of nodes. OfBundle
 * and OfOffer find the right entry and pass it to Read, which drops the types it does not know.
 * ShowAll and Name then choose the icon and the wording by type.
 */
#include "shop/supply/SupplyReward.h"

#include "core/game/GameManagerScript.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"

namespace brisquel {
namespace {

using Type = SupplyReward::Type;

// Offers hold only currencies, and name no type.
Type TypeOf(const Json& reward) {
  // A reward without a type is read as a currency, while one with an unfamiliar type becomes
  // Unknown.
  const std::string type = reward.Find("rewardType").value_or("CURRENCY").Text();
  if (type == "CURRENCY") return Type::Currency;
  if (type == "POWER_PP") return Type::PowerPoints;
  return type == "AVATAR" ? Type::Avatar : Type::Unknown;
}

std::vector<SupplyReward> Read(const std::optional<Json>& list) {
  std::vector<SupplyReward> rewards;
  // A missing list is read as an empty one, so callers get no rewards rather than an error.
  for (const Json& reward : list.value_or(Json::Array()).Items()) {
    rewards.push_back({reward["rewardCode"].Text(), reward["rewardValue"].Int(), TypeOf(reward)});
  }
  // Dropped here so that IconOf and Name, which treat whatever is left over as a currency, do not
  // meet an Unknown.
  std::erase_if(rewards, [](const SupplyReward& reward) { return reward.type == Type::Unknown; });
  return rewards;
}

Sprite IconOf(const SupplyReward& reward) {
  if (reward.type == Type::Avatar) return AvatarIcon(reward.code);
  return reward.type == Type::PowerPoints ? PowerPointsIcon(reward.code) : CurrencyIcon(reward.code);
}

}  // namespace

std::vector<SupplyReward> SupplyReward::OfBundle(const std::string& code, int step) {
  // The steps are keyed by text, so step 3 is looked up as "3". A step that has no entry gives an
  // empty list.
  return Read(GeneralInfo::GetSupplyBundleRewards(code).value_or(Json::Object()).Find(std::to_string(step)));
}

std::vector<SupplyReward> SupplyReward::OfOffer(const std::string& code) {
  return Read(GeneralInfo::Table("shopoffersreward").Find(code));
}

void SupplyReward::ShowAll(const Handle<Node>& row, const std::vector<SupplyReward>& rewards) {
  for (const auto& place : row->Children()) {
    const size_t index = place->SiblingIndex();
    // With 2 rewards and 4 places, places 0 and 1 are filled and 2 and 3 hidden. Rewards beyond
    // the last place are not drawn.
    place->SetShown(index < rewards.size());
    if (!place->IsShown()) continue;
    ShowPictureOrNone(place->Child<Image>("Icon"), [&reward = rewards[index]] { return IconOf(reward); });
    place->Child<Text>("Amount")->SetText(GameManagerScript::NumericFormat(rewards[index].amount));
  }
}

std::string SupplyReward::Name() const {
  if (type == Type::Avatar) return "Profile avatar";
  return type == Type::PowerPoints ? GeneralInfo::GetPowerName(code, 1) + " PP" : GeneralInfo::GetCurrencyName(code);
}

}  // namespace brisquel

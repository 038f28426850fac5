/*
 * Fills the rows of the rates tab from the table's data and works out the chance each row shows. A
 * row keeps its share within its group, and UpdateRate multiplies that by the group's percent,
 * which the subclass picks through GroupRate. An Init method has to run before UpdateRate, or the
 * share is still zero.
 */
#include "shop/summons/details/DetailsReward.h"

#include <fmt/format.h>

#include "core/assets/AssetBundlesManager.h"
#include "core/powers/PowerArt.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "rules/PowerPoints.h"

namespace brisquel {

constexpr float kPercent = 100;

void DetailsRewardBase::SetRate(float rewardRate) {
  // Kept as a fraction because the group's rate is already a percent: a row of 25 in a group of 4
  // percent shows 0.25 * 4 = "1%".
  _rewardBaseRate = rewardRate / kPercent;
}

void DetailsRewardBase::UpdateRate(const GroupRates& rates) const {
  Child<Text>("Rate")->SetText(fmt::format("{:g}%", _rewardBaseRate * GroupRate(rates)));
}

void DetailsRewardPower::InitPowerPanel(const Json& row) {
  const std::string code = row["RewardCode"].Text();
  _powerRarity = GeneralInfo::GetPowerRarity(code);
  SetRate(row["DropRate"].Float());
  GetNode()->SetName(code + "Row");
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBannerDetailsBundle, "PowerDetailsPanel" + _powerRarity));
  Child<Text>("Name")->SetText(GeneralInfo::GetPowerName(code, 1));
  Child<Image>("Card")->SetSprite(PowerCardPicture(code, 1));
  Child<Image>("Token")->SetSprite(PowerPointsIcon(code));
}

float DetailsRewardPower::GroupRate(const GroupRates& rates) const {
  // Any rarity other than Op takes the sp rate.
  return _powerRarity == rules::kRarityOp ? rates.op : rates.sp;
}

void DetailsRewardItem::InitItemPanel(const Json& row) {
  const std::string code = row["CurrencyCode"].Text();
  const int valueMin = row["CurrValueMin"].Int();
  const int valueMax = row["CurrValueMax"].Int();
  const std::string frame = fmt::format("ItemDetailsPanel{}", GeneralInfo::GetCurrencyRarity(code));
  SetRate(row["DropRate"].Float());
  GetNode()->SetName(code + "Row");
  Get<Image>()->SetSprite(AssetBundlesManager::GetSprite(kBannerDetailsBundle, frame));
  Child<Text>("Name")->SetText(GeneralInfo::GetCurrencyName(code));
  Child<Image>("Icon")->SetSprite(CurrencyIcon(code));
  // Hidden only when both ends are 1, so a range of 1 to 3 still shows "1/3".
  Child("Amount")->SetShown(valueMin != 1 || valueMax != 1);
  Child<Text>("Amount/Label")->SetText(fmt::format("{}/{}", valueMin, valueMax));
}

}  // namespace brisquel

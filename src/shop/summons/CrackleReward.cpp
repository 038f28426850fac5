/*
 * Checks a reward from the server and turns it into what the reveal displays. Read gives a checked
 * draw; Item or Power then adds pictures and, for a power, its name and its state before the draw.
 * That state has to be taken before the points are granted, or the new mark and the start of the
 * progress would be wrong.
 */
#include "shop/summons/CrackleReward.h"

#include "core/powers/PowerArt.h"
#include "core/rewards/RewardArt.h"
#include "data/GeneralInfo.h"
#include "engine/base/Error.h"
#include "rules/Summons.h"

namespace brisquel {
namespace {

constexpr int kMaxedPowerCap = 2000;

// The cost is that of the next star, so a power with 1 star looks up star 2. At kMaxPowerStars
// there is no next star to look up, and a fixed cap takes its place.
int GetNextUpgradeCost(int powerStars) {
  return powerStars < rules::kMaxPowerStars ? GeneralInfo::GetEvolutionCost(powerStars + 1).ppValue : kMaxedPowerCap;
}

}  // namespace

std::string CrackleReward::IconName() const {
  return _isPower ? _rewardNameText + " PP" : GeneralInfo::GetCurrencyName(_rewardCode);
}

CrackleDraw CrackleDraw::Read(const Json& reward) {
  const std::string type = reward["RewardType"].Text();
  const CrackleDraw draw{.code = reward["RewardCode"].Text(),
                         .isPower = type == rules::kPowerReward,
                         .value = reward["RewardValue"].Int(),
                         .orbRarity = reward["RewardOrbRarity"].Int()};
  const bool isKnown = (draw.isPower || type == rules::kItemReward) &&
                       GeneralInfo::Table(draw.isPower ? "powers" : "currency").Has(draw.code);
  // Orbs run from 0 up to and including the guaranteed one.
  const bool hasOrb = draw.orbRarity >= 0 && draw.orbRarity <= rules::kGuaranteedOrb;
  if (!isKnown || !hasOrb || draw.value <= 0) throw Error("not a summon reward: {}", reward.Dump());
  return draw;
}

CrackleReward CrackleReward::Item(const CrackleDraw& draw) {
  return {._rewardCode = draw.code,
          ._rewardSprite = PictureOrNone([&] { return CurrencyIcon(draw.code); }),
          ._itemAmount = draw.value,
          ._rewardOrbRarity = draw.orbRarity};
}

CrackleReward CrackleReward::Power(const CrackleDraw& draw, const save::Power& before, bool guaranteed) {
  // With 30 PP before and a draw worth 10, the progress runs from 30 to 40 and GainedPP gives 10.
  // The final total is not limited to the cap.
  CrackleReward reward{._rewardCode = draw.code,
                       ._rewardNameText = GeneralInfo::GetPowerName(draw.code, before.powerClass),
                       ._rewardPowerRarity = GeneralInfo::GetPowerRarity(draw.code),
                       ._rewardPPsprite = PictureOrNone([&] { return PowerPointsIcon(draw.code); }),
                       ._isPower = true,
                       ._isNewPower = !before.IsOwned(),
                       ._guaranteed = guaranteed,
                       ._rewardPowerStars = before.stars,
                       ._initialPP = before.pp,
                       ._finalPP = before.pp + draw.value,
                       ._capPP = GetNextUpgradeCost(before.stars),
                       ._rewardOrbRarity = draw.orbRarity};
  // IsPowerCard reads the power, guaranteed and star fields, so it can be asked only once they are
  // set.
  if (reward.IsPowerCard()) {
    reward._rewardSprite = PictureOrNone([&] { return PowerPicture(draw.code, before.powerClass); });
  } else {
    reward._itemAmount = rules::kSummonedPp;
  }
  return reward;
}

}  // namespace brisquel

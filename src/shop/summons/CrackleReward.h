#pragma once

#include <string>

#include "data/save/Powers.h"
#include "engine/base/Json.h"
#include "engine/render/Sprite.h"

namespace brisquel {

// One reward as the server sends it.
struct CrackleDraw {
  // Throws unless it is a known item or power, with a positive amount and an orb that exists.
  static CrackleDraw Read(const Json& reward);

  std::string code;
  bool isPower;
  int value;
  int orbRarity;
};

// One reward as the reveal and the results show it.
struct CrackleReward {
  static CrackleReward Item(const CrackleDraw& draw);
  // For a power that stood as given before the draw.
  static CrackleReward Power(const CrackleDraw& draw, const save::Power& before, bool guaranteed = false);

  bool IsMaxedPower() const { return _rewardPowerStars >= rules::kMaxPowerStars; }
  bool IsOpPower() const { return _rewardPowerRarity == rules::kRarityOp; }
  // The other rewards are an icon and a count.
  bool IsPowerCard() const { return _isPower && !_guaranteed && !IsMaxedPower(); }
  const Sprite& Icon() const { return _isPower ? _rewardPPsprite : _rewardSprite; }
  int GainedPP() const { return _finalPP - _initialPP; }
  // What the reward is called where it is shown as an icon and a count: a power's PP, or the item.
  std::string IconName() const;

  std::string _rewardCode;
  std::string _rewardNameText;
  std::string _rewardPowerRarity;
  Sprite _rewardSprite;
  Sprite _rewardPPsprite;
  bool _isPower = false;
  bool _isNewPower = false;
  bool _guaranteed = false;
  int _rewardPowerStars = 0;
  int _initialPP = 0;
  int _finalPP = 0;
  // What the next star needs.
  int _capPP = 0;
  int _itemAmount = 0;
  int _rewardOrbRarity = 0;
};

}  // namespace brisquel

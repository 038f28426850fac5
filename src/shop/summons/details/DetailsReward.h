#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

namespace brisquel {

inline constexpr char kBannerDetailsBundle[] = "crackle_ui_bannerdetails";

// The percent chance of each group of rewards.
struct GroupRates {
  float op;
  float sp;
  float item;
};

// A row of the rates list: one reward and its chance.
class DetailsRewardBase : public Component {
 public:
  void UpdateRate(const GroupRates& rates) const;

 protected:
  // The percent within its group.
  void SetRate(float rewardRate);
  virtual float GroupRate(const GroupRates& rates) const = 0;

 private:
  float _rewardBaseRate = 0;
};

class DetailsRewardPower final : public DetailsRewardBase {
 public:
  // From a row of "cracklebannerspower".
  void InitPowerPanel(const Json& row);

 private:
  float GroupRate(const GroupRates& rates) const override;

  std::string _powerRarity;
};

class DetailsRewardItem final : public DetailsRewardBase {
 public:
  // From a row of "cracklebannersitem".
  void InitItemPanel(const Json& row);

 private:
  float GroupRate(const GroupRates& rates) const override { return rates.item; }
};

}  // namespace brisquel

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisquel {

// Announces one reward until it is tapped away. It only shows: the caller grants the reward.
class ClaimedRewardAnimation final : public Component {
 public:
  // Reward types.
  static constexpr char kCurrency[] = "CURRENCY";
  static constexpr char kSkin[] = "SKIN";
  static constexpr char kPower[] = "POWER";
  static constexpr char kTutorial[] = "TUTORIAL";

  // Makes the popup on the main canvas and starts it. To replace the closing tap, clear the listeners of its Button.
  static Handle<ClaimedRewardAnimation> Open(std::string_view rewardType, std::string_view rewardCode, int rewardValue,
                                             std::string_view claimedText = "");

  // An empty text keeps the template's title.
  void InitClaimAnim(std::string_view rewardType, std::string_view rewardCode, int rewardValue,
                     std::string_view claimedText);

 private:
  void SetIcon(std::string_view rewardType, std::string_view rewardCode);
  Routine Announce(std::string rewardCode, int rewardValue, bool maxedPower);
  Routine ConvertPowerPoints(std::string powerCode, int ppValue);
};

}  // namespace brisquel

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

// A gift that opens on a tap and lays out its rewards. It only shows, and shows the amounts as they are passed.
class GiftOpeningController final : public Component {
 public:
  // Makes the popup on the main canvas; call SetOpening on it.
  static Handle<GiftOpeningController> Open();

  void SetOpening(int giftRarity, std::vector<rules::Reward> rewards);
  // Keeps the template's own gift, whatever the rarity.
  void SetOpening(int giftRarity, std::string rewardCode, int rewardAmount);

 private:
  void Awake() override;

  void SetLook(std::string_view part, std::string_view sprite) const;
  void StartOpening();
  void EndOpening() { DestroyNode(); }
  Routine Reveal();

  int _giftRarity = 0;
  std::vector<rules::Reward> _rewards;
};

}  // namespace brisquel

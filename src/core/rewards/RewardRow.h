#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

// Deals rewards as cards, one after the other, into its node's row. The bundle holds the card's template and the
// frames "RewardPanel0" to "RewardPanel2".   <RewardRow bundle="gift_ui_opening" card="RewardPanel"/>
class RewardRow final : public Component {
 public:
  // For any <rewardcard>: its frame, icon and amount; and the burst that announces it.
  static void FillCard(const Node& card, std::string_view bundle, const rules::Reward& reward);
  static void PlayLootEffect(const Node& card);
  // That burst, a chime, and then the card's face.
  static Routine TurnCard(Handle<Node> card);

  Routine Reveal(std::vector<rules::Reward> rewards);

 private:
  void Configure(const Props& props) override;

  void LayCards(const std::vector<rules::Reward>& rewards);

  std::string _bundle;
  std::string _card;
};

}  // namespace brisquel

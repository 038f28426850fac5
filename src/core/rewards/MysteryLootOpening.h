#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

// A mystery loot that opens by itself and lays out its rewards. It only shows: the caller grants them.
class MysteryLootOpening final : public Component {
 public:
  // Makes the popup on the main canvas and starts it.
  static Handle<MysteryLootOpening> Open(std::vector<rules::Reward> rewards, std::string_view boxCode);

  // The amounts are the server's; they are shown with the player's percent bonus.
  void InitOpening(std::vector<rules::Reward> rewards, std::string_view boxCode);

 private:
  Routine Reveal(std::vector<rules::Reward> rewards, std::string boxCode);
  void CloseOpening() { DestroyNode(); }
};

}  // namespace brisquel

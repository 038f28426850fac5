#pragma once

#include "engine/scene/Component.h"
#include "rules/Reward.h"

namespace brisquel {

class Animator;
class InventoryLunchboxButton;

// A lunchbox that opens on a tap and deals out its rewards. It only shows: the caller grants them.
class LunchboxOpeningController final : public Component {
 public:
  // Makes the popup on the main canvas. The slot's tile, if there is one, goes when the popup closes.
  // The amounts are the server's; they are shown with the player's percent bonus.
  static void Open(const Handle<InventoryLunchboxButton>& slotTile, std::string lunchboxCode,
                   std::vector<rules::Reward> rewards);

 private:
  void InitOpening();
  void SetLunchboxDrops();
  void StartLunchboxOpening() { StartRoutine(OpenLunchbox()); }
  Routine OpenLunchbox();
  Routine SpawnRewards();
  std::vector<Handle<Node>> LayCards() const;
  void Animate(const char* lunchboxState, const char* shadowState) const;
  void CloseOpening() const;

  Handle<Animator> _lunchbox;
  Handle<Animator> _lunchboxShadow;
  Handle<InventoryLunchboxButton> _inventoryLunchbox;
  std::string _lunchboxCode;
  std::vector<rules::Reward> _rewards;
  std::set<std::string> _rareDrops;
};

}  // namespace brisquel

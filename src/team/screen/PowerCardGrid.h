#pragma once

#include <vector>

#include "team/screen/MyTeamPowerButton.h"

namespace brisquel {

// A card for every power of the game. The children stay in the powers' order; only their places are sorted.
class PowerCardGrid {
 public:
  void SetPowersArray(const Handle<Node>& panel);
  void RealodPowersList() const;
  void DeselectAll() const;

  // Empty when no card is selected.
  Handle<MyTeamPowerButton> Selected() const;
  int Owned() const;
  int Total() const { return static_cast<int>(_cards.size()); }

 private:
  void OrderPowersList(const Handle<Node>& panel) const;

  std::vector<Handle<MyTeamPowerButton>> _cards;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"
#include "rules/Experience.h"

namespace brisquel {

// The win panel's experience bar, which fills once for each level that the gain reaches into.
class GameplayWinGamePanelXpAnim final : public Component {
 public:
  void InitBar(rules::Experience before, int xpGained);
  // To co_await. After a level-up it ends only when the player has closed its panel.
  Routine Fill();

 private:
  Routine FillTo(int finalXp);
  Routine ShowLevelUp();
  void Draw(float xp) const;

  int _playerLevel = 1;
  // Within that level.
  int _xp = 0;
  int _remainingGainedXp = 0;
};

}  // namespace brisquel

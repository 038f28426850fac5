#pragma once

#include "engine/scene/Component.h"
#include "levels/panels/GameplayWinGamePanelXpAnim.h"
#include "levels/panels/WinSummary.h"

namespace brisquel {

inline constexpr char kWinPanelBundle[] = "gameplay_ui_winpanel";

// Tells a win step by step: stars, score, medals, experience, rewards, lunchbox. Holding a finger on it speeds it up.
class ClassicGameplayWinGamePanelController final : public Component {
 public:
  void InitPanel(WinSummary summary);

 private:
  Routine TellWin();
  Routine ShowStars();
  Routine ShowScore();
  Routine ShowMedals();
  Routine ShowRewards();
  void ShowLunchbox();

  WinSummary _summary;
  Handle<GameplayWinGamePanelXpAnim> _xpBar;
};

}  // namespace brisquel

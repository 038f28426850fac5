#pragma once

#include "core/widgets/CustomButton.h"
#include "levels/panels/GameplayWinGamePanelXpAnim.h"
#include "levels/panels/WinSummary.h"

namespace brisquel {

inline constexpr char kWinPanelBundle[] = "gameplay_ui_winpanel";

// Tells a win step by step: stars, score, medals, experience, rewards, lunchbox. Holding a finger on it speeds it up.
class ClassicGameplayWinGamePanelController final : public Component {
 public:
  void InitPanel(WinSummary summary);

 private:
  void Awake() override;
  Routine TellWin();
  Routine ShowStars();
  Routine ShowScore();
  Routine ShowMedals();
  Routine ShowRewards();
  void ShowLunchbox() const;
  void ShowButtonsPanel() const;
  void AnimateAtTripleSpeed() const;
  void AnimateAtNormalSpeed() const;

  WinSummary _summary;
  Handle<Node> _starsPanel;
  Handle<Node> _decorationsPanel;
  Handle<Node> _scorePanel;
  Handle<Text> _scoreText;
  Handle<Text> _recordText;
  Handle<GameplayWinGamePanelXpAnim> _xpBar;
  Handle<Node> _rewardsPanel;
  Handle<Image> _lunchboxImage;
  Handle<Node> _buttonsPanel;
  Handle<CustomButton> _accelerateAnimationButton;
};

}  // namespace brisquel

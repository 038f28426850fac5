#pragma once

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "rules/Experience.h"

namespace brisquel {

// The win panel's experience bar, which fills once for each level that the gain reaches into.
class GameplayWinGamePanelXpAnim final : public Component {
 public:
  void InitBar(rules::Experience before, int xpGained);
  // To co_await. After a level-up it ends only when the player has closed its panel.
  Routine StartAnim();

 private:
  void Awake() override;
  // Takes as much of the gain as the level has room for.
  void PrepareFill(int initialXp);
  void InitBarAfterLevelUP() { PrepareFill(0); }
  Routine Fill();
  void Draw(float xp) const;
  Routine ShowLevelUp();
  void CloseLevelUpPanel() const { _levelUPPanel->Hide(); }

  Handle<Image> _barFilling;
  Handle<Text> _barValueText;
  Handle<Text> _playerLevelText;
  Handle<Text> _totalXpGainedText;
  Handle<Button> _levelUPPanel;
  int _playerLevel = 1;
  bool _levelUp = false;
  // The two ends of the current fill, and the end of the bar.
  int _initialXp = 0;
  int _finalXp = 0;
  int _xpForNextLevel = 0;
  // What is left for the fills after it.
  int _remainingGainedXp = 0;
};

}  // namespace brisquel

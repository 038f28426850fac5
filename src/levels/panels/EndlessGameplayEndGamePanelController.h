#pragma once

#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
#include "levels/endless/EndlessRun.h"

namespace brisquel {

// The figures of a finished run. The way back opens once the score has counted up.
class EndlessGameplayEndGamePanelController final : public Component {
 public:
  void InitPanel(const endless::Stats& run);

 private:
  void SetReferences();
  Routine SetPanel(endless::Stats run);
  void BackToMenu() const;

  Handle<Text> _scoreText;
  Handle<Text> _matchTimeText;
  Handle<Text> _popsCountText;
  Handle<Text> _bestStreakText;
  Handle<Button> _backButton;
};

}  // namespace brisquel

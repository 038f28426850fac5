#pragma once

#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"

namespace brisquel {

// The thousand best endless scores, a hundred to a page. Every page is drawn into the same rows.
class EndlessLeaderboardsController final : public Component {
 public:
  static constexpr char kBundle[] = "endless_ui_leaderboards";

  // The panel shows itself once it has the scores.
  void SetupLeaderboards();

 private:
  void SetReferences();
  void ShowLeaderboards();
  void SetLeaderboardsCallback();
  void SetLeaderboards() const;
  void PrevStep() { TurnTo(_positionsStep - 1); }
  void NextStep() { TurnTo(_positionsStep + 1); }
  void TurnTo(int step);
  void ClosePanel();

  Handle<Node> _scoresPanel;
  Handle<Text> _positionsText;
  Handle<Text> _personalScoreText;
  // The page, from 0.
  int _positionsStep = 0;
};

}  // namespace brisquel

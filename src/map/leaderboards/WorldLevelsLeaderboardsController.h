#pragma once

#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace brisquel {

// The ten best scores of a level, on the selected world and difficulty. One panel serves every level.
class WorldLevelsLeaderboardsController final : public Component {
 public:
  // By its number in the world. The panel shows itself once it has the scores.
  void LoadLevel(int level, int playerScore);

 private:
  void Awake() override;
  void CheckLeaderboardsRefresh();
  void SetLeaderboardsCallback() const;
  void SetLeaderboards() const;
  void ClosePanel() const { Hide(); }

  Handle<Node> _scoresPanel;
  Handle<Text> _actLevelText;
  Handle<Text> _personalScoreText;
  int _level = 0;
  int _currentLevelScore = 0;
};

}  // namespace brisquel

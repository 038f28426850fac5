#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "map/energy/EnergyController.h"
#include "map/leaderboards/WorldLevelsLeaderboardsController.h"
#include "map/levels/LevelCards.h"

namespace brisquel {

// The scene "WorldLevelsMenu": rolls through the eight levels of an act, and starts the one in view.
class WorldLevelsController final : public Component {
 public:
  // The number in its act, from 1 to 8.
  int GetCurrentLevel() const { return IndexInAct(_currentLevel.level) + 1; }
  void SwitchLevel(bool nextLevel);

 private:
  void Awake() override;
  void LevelsSetup();
  void SetDifficulty() const;
  void CheckCleared();
  Routine ClearedAnimation();
  void LoadCurrentLevel() const;

  Routine PlayRollAnimation(bool nextLevel);
  void ChangeCurrentLevel(bool nextLevel) { _currentLevel = NeighbourInAct(_currentLevel, nextLevel ? 1 : -1); }
  void SetArrowsInteractable(bool interactable) const;

  // The view may roll on while the requests are under way, so these pass along the level that was pressed.
  void CheckEnergyToPlay();
  void CheckEnergyCallback(rules::LevelId level);
  void PlayGameCallback(rules::LevelId level) const;

  void ShowLevelLeaderboards();
  Routine LoadLeaderboard(int level, int score);

  Handle<Text> _actNameText;
  Handle<Node> _difficultyButtonImage;
  Handle<Node> _rollContent;
  Handle<LevelCards> _cards;
  Handle<Animator> _rollImage;
  Handle<Button> _prevLevelButton;
  Handle<Button> _nextLevelButton;
  Handle<Button> _playButton;
  Handle<Button> _leaderboardsButton;
  Handle<Button> _backButton;
  Handle<EnergyController> _energyController;
  Handle<WorldLevelsLeaderboardsController> _leaderboardsPanel;
  RoutineHandle _leaderboardLoad;
  rules::LevelId _currentLevel;
  int _currentAct = 0;
};

}  // namespace brisquel

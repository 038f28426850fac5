/*
 * Declares the controller of the acts screen. It keeps the selected world and difficulty, which
 * its methods read instead of passing them on.
 */
#pragma once

#include "engine/render/text/Text.h"
#include "engine/scene/Node.h"
#include "map/acts/WorldActButton.h"

namespace brisquel {

// The scene "WorldActsMenu": the three acts of a world, on one difficulty at a time.
class WorldActsController final : public Component {
 public:
  // Also called when the player picks another difficulty, so it must leave nothing of the previous
  // one.
  void LoadWorldDifficulty(int difficulty);

 private:
  void Awake() override;
  // Acts count from 1 and children from 0, so the cards must stand in act order.
  Handle<WorldActButton> ActButton(int act) const { return _worldActsPanels->ChildAt<WorldActButton>(act - 1); }
  void LoadActs();
  void SetActUnlocked(const WorldActButton& actButton, int act, bool cleared);
  void SetScores(const WorldActButton& actButton, int act);
  void SetAdvantagedPowers(const WorldActButton& actButton, int act) const;
  void LoadPopScore() const;

  void CheckCleared();
  Routine PlayClearedSound();
  void CheckDifficultyUnlock();
  void CloseDifficultyUnlockPanel() const { _difficultyUnlockPanel->Destroy(); }

  Handle<Text> _blueStarsScore;
  Handle<Text> _normalStarsScore;
  Handle<Text> _worldPopsScore;
  Handle<Node> _worldActsPanels;
  // Set when the unlock panel opens, so that its close button can destroy it.
  Handle<Node> _difficultyUnlockPanel;
  int _worldSelected = 0;
  int _difficultySelected = 0;
  // The acts with every star.
  int _blueStarsScoreValue = 0;
  int _normalStarsScoreValue = 0;
};

}  // namespace brisquel

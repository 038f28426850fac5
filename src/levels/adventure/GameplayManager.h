#pragma once

#include "levels/adventure/LevelResult.h"
#include "levels/panels/WinSummary.h"
#include "levels/play/GameplayManagerBase.h"
#include "levels/triggers/GameplayTriggersManager.h"

namespace brisquel {

// Runs one adventure level, from its story to its result panel. The ways in which it ends are in
// GameplayManagerEndings.cpp.
class GameplayManager final : public GameplayManagerBase {
 public:
  GameplayManager() : GameplayManagerBase(GameState::ClassicGameplay) {}

  int GetActivePops() const { return _levelActivePops; }
  void AddToActivePops(int pops) override { _levelActivePops += pops; }
  void RemoveFromActivePops(int pops, bool isTriggerPop) override;
  void AddEssencesGained(int value) override { _tally.essences += value; }
  void AddGenericPopPopped(const std::string& popCode) override { ++_tally.genericPops[popCode]; }
  void AddShowcasePopped(const std::string& popCode) override;

  // The result panels' buttons. A continue's type is "AD", "C01" or "C25".
  void ContinueLostGame(const std::string& continueType);
  void LoseAndRetry() { ReportLossThen(&GameplayManager::PlayAgain); }
  void LoseAndGoToLevelSelection() { ReportLossThen(&GameplayManager::BackToLevelSelection); }
  void PlayAgain();
  void BackToLevelSelection();

 private:
  void Awake() override;
  void InitLevel() override;
  void CheckBoosters();
  void Introduce() override;
  void CheckTutorialPanel();
  void OnPlayStarted() override;
  void OnOutOfLives() override;

  void LevelFinished();
  void SetWin(const LevelResult& result);
  Routine ShowWinGamePanel(WinSummary summary);
  void SetLose();
  Routine ShowLoseGamePanel();
  void ContinueGame(const std::string& continueType);
  void ReportLossThen(void (GameplayManager::*next)());
  // Tells the player when there is none.
  bool HasEnergy() const;

  Handle<GameplayTriggersManager> _triggers;
  Handle<Node> _endGamePanel;
  // The level, its boosts and the pops popped so far; the win fills in the rest.
  LevelResult _tally;
  int _levelPopsCount = 0;
  // Pops still to be popped or lost.
  int _levelActivePops = 0;
  bool _hasExtraLife = false;
  bool _canContinue = true;
  bool _lossSet = false;
  bool _clearedAct = false;
};

}  // namespace brisquel

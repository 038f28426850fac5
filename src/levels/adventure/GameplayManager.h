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
  void AddEssencesGained(int value) override { _essencesGained += value; }
  void AddGenericPopPopped(const std::string& popCode) override { ++_genericPopsPopped[popCode]; }
  void AddShowcasePopped(const std::string& popCode) override;

  // The result panels' buttons. A continue's type is "AD", "C01" or "C25".
  void ContinueLostGame(const std::string& continueType);
  void LoseAndRetry() { ReportLossThen(&GameplayManager::PlayAgain); }
  void LoseAndGoToLevelSelection() { ReportLossThen(&GameplayManager::BackToLevelSelection); }
  void PlayAgain();
  void BackToLevelSelection();

 private:
  static constexpr char kLevelsScene[] = "WorldLevelsMenu";
  static constexpr char kActsScene[] = "WorldActsMenu";

  void Awake() override;
  void InitLevel() override;
  void SetBGEffect(const std::string& levelType);
  void CheckBoosters();
  void SetBoostOff(const std::string& boostCode);
  void Introduce() override { CheckLevelStory(); }
  void CheckLevelStory();
  void CheckTutorialPanel();
  void OnPlayStarted() override;
  void OnOutOfLives() override;

  void LevelFinished();
  LevelResult Result() const;
  void SetWin(const LevelResult& result);
  Routine ShowWinGamePanel(WinSummary summary);
  void SetLose();
  Routine ShowLoseGamePanel();
  void ContinueGame(const std::string& continueType);
  void ReportLossThen(void (GameplayManager::*next)());
  void CheckEnergyCallback();
  void PlayAgainCallback() const { _endGamePanel->Hide(); }
  void WirePlayAgain(const Handle<Button>& button, void (GameplayManager::*play)());
  // Tells the player when there is none.
  bool HasEnergy() const;

  Handle<GameplayTriggersManager> _triggers;
  Handle<Node> _endGamePanel;
  rules::LevelId _level;
  // The codes of those that are active.
  std::vector<std::string> _playerBoosts;
  int _essencesGained = 0;
  // Pops popped in this play, by code.
  std::map<std::string, int> _genericPopsPopped;
  std::map<std::string, int> _worldShowcasePopsOwned;
  int _levelPopsCount = 0;
  // Pops still to be popped or lost.
  int _levelActivePops = 0;
  bool _canContinue = true;
  bool _lossSet = false;
  std::string _nextActionScene = kLevelsScene;
};

}  // namespace brisquel

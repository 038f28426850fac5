#pragma once

#include "core/game/GameState.h"
#include "engine/animation/Animator.h"
#include "levels/hud/GameplayTeamPowersPanelController.h"
#include "levels/play/Scoring.h"
#include "playfield/PlayfieldController.h"
#include "playfield/shooters/PopcornShooterBase.h"

namespace brisquel {

// What an adventure level and an endless run share: loading, countdown, scoring, lives, trigger mode and popups.
// Its scene holds the nodes "MainCanvas" and "TeamPowersPanel", and the playfield.
class GameplayManagerBase : public PlayfieldController {
 public:
  bool IsPlaying() const final { return _isPlaying; }
  int Lives() const { return _lives; }
  const Scoring& GetScoring() const { return _scoring; }

  void AddPopsScore(int value) override { _scoring.AddPopsScore(value); }
  void IncrementComboStreak(Vec2 position) final;
  void ResetComboStreak() final { _scoring.ResetComboStreak(); }
  void IncrementThornStreak() final;
  void SetPowersIncrement(int value) final { _scoring.SetPowersIncrement(value); }
  void AddLives(int value, bool popMissed) final;
  void RemoveFromActivePops(int pops, bool isTriggerPop) override;

  void AddTriggerPops(int pops) final { _triggerPops += pops; }
  bool IsInTriggerMode() const final { return _isInTriggerMode; }
  void SetTriggerMode(bool active) final { _isInTriggerMode = active; }
  void SetPerfectDodge() final { _perfectDodge = _perfectDodge || _triggerPops != 0; }
  void StopIntimidation() final { _intimidationActive = false; }

  void PlayBGAnimation(std::string_view animation) final { _backgroundImage->Play(animation); }
  void ShowGameplayPopup(std::string_view popupCode) final;
  void ShowPowerAbilityPopup(std::string_view popupCode, AbilityCode ability, Vec2 position) final;
  void ShowPowerAbilityPopup(int damage, const std::vector<AbilityCode>& abilities, Vec2 position) final;
  void RequestPopPower(const std::string& powerCode, const std::string& powerRarity, int powerClass,
                       int powerFrameIndex) final;
  Handle<GameplayPowerButton> GetPowerButton(int index) final { return _teamPowersPanel->GetPowerButton(index); }

 protected:
  // The game state from waking until the play is won or lost.
  explicit GameplayManagerBase(GameState playingState) : _playingState(playingState) {}

  void Awake() override;

  // While loading, once the HUD is there: makes `_backgroundImage` and `_shooter`.
  virtual void InitLevel() = 0;
  // Loading is over.
  virtual void Introduce() { StartGame(); }
  // A countdown has ended.
  virtual void OnPlayStarted() {}
  // The last life is gone. It ends the play, or gives a life back.
  virtual void OnOutOfLives() = 0;
  virtual void StartIntimidation() { _shooter->StartIntimidation(); }

  void StartGame();
  // Three, two, one, and play goes on.
  Routine Countdown();
  // Stops the shooter, the timer, the powers' buttons and all taps, and leaves the pops where they are.
  void StopPlay(GameState endState);
  void ClearField();
  // The cheer that comes before a result panel.
  Routine ShowWinPopup();
  void SetGameState(GameState state);
  bool IsUndecided() const { return _gameState == _playingState; }
  void SetLives(int lives);
  // Counts only these pops from now on, with no perfect dodge to be had.
  void RestartTriggerMode(int triggerPops);

  Handle<GameplayHUDController> _hudPanel;
  Handle<GameplayTeamPowersPanelController> _teamPowersPanel;
  Handle<Animator> _backgroundImage;
  Handle<PopcornShooterBase> _shooter;
  Scoring _scoring;
  int _maxLives = 0;
  int _missedPops = 0;

 private:
  void Start() final { StartRoutine(LoadManagerAsync()); }
  void Update() final;
  Routine LoadManagerAsync();
  Routine StartGameAfterTimer();
  void ShowPerfectDodge();

  const GameState _playingState;
  GameState _gameState = _playingState;
  Handle<Node> _loadingLevel;
  bool _isPlaying = false;
  int _lives = 0;
  int _thornStreak = 0;
  bool _intimidationActive = false;
  bool _isInTriggerMode = false;
  int _triggerPops = 0;
  bool _perfectDodge = false;
};

}  // namespace brisquel

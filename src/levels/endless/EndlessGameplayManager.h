#pragma once

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "levels/endless/EndlessRun.h"
#include "levels/play/GameplayManagerBase.h"
#include "levels/triggers/EndlessGameplayTriggersManager.h"
#include "playfield/shooters/PopcornShooterEndlessMode.h"

namespace brisquel {

// Runs an endless run: wave after wave, until the last life is gone.
class EndlessGameplayManager final : public GameplayManagerBase {
 public:
  // Pops popped in each wave.
  static constexpr int kWaveValue = 30;

  EndlessGameplayManager() : GameplayManagerBase(GameState::EndlessGameplay) {}

  int CurrentWave() const { return _popsPopped / kWaveValue + 1; }
  void AddPopsScore(int value) override;

 private:
  void InitLevel() override;
  void CreateWaveBar();
  // Gives the worlds whose showcase pops belong to it.
  std::vector<int> CreateBackground();
  void Introduce() override;
  void StartIntimidation() override { _endlessShooter->StartEndlessIntimidation(); }
  void BeginWave();

  void OnOutOfLives() override { SetGameEnd(); }
  void SetGameEnd();
  void EndGame(endless::Stats run, const Medals& medals);
  Routine ShowEndGamePanel(endless::Stats run);

  Handle<PopcornShooterEndlessMode> _endlessShooter;
  Handle<EndlessGameplayTriggersManager> _triggers;
  Handle<Node> _endlessHudBar;
  Handle<Image> _endlessHudBarFill;
  Handle<Animator> _endlessHudBarWavePanel;
  Handle<Text> _endlessHudWaveText;
  int _popsPopped = 0;
};

}  // namespace brisquel

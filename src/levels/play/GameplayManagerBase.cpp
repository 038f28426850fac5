/*
 * Runs a play from loading through the countdown to its end, with the differences between kinds of
 * play left to virtual methods. LoadManagerAsync prepares the pool, the HUD and the level in turn,
 * then hands over to Introduce, which by default leads through StartGame to Countdown. Countdown
 * sets _isPlaying, and from then on Update drives the shooter until StopPlay clears the flag.
 */
#include "levels/play/GameplayManagerBase.h"

#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "data/save/Profile.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "levels/play/GameplayPopups.h"
#include "playfield/PopcornGameplayPool.h"
#include "playfield/effects/WorldEffectBase.h"

namespace brisquel {

namespace {

struct CountdownBeat {
  float wait;
  const char* sound;
};

// In step with the clip of "GameStartPopup".
constexpr CountdownBeat kCountdown[] = {
    {0.33f, "GameStart1SFX"}, {0.69f, "GameStart1SFX"}, {0.68f, "GameStart1SFX"}, {0.68f, "GameStart2SFX"}};
constexpr float kGoSeconds = 0.34f;
constexpr float kWinPopupSeconds = 1.767f;

}  // namespace

void GameplayManagerBase::Awake() {
  BecomeCurrent();
  SetGameState(_playingState);
  _teamPowersPanel = Scenes::Child<GameplayTeamPowersPanelController>("TeamPowersPanel");
  _loadingLevel = AssetBundlesManager::Instantiate("generic_ui_loading", "LoadingScreen", MainCanvas());
}

void GameplayManagerBase::SetGameState(GameState state) {
  // Both copies change together: IsUndecided reads the member, while GameManagerScript holds the
  // state for code outside this class.
  GameManagerScript::Instance()._gameState = _gameState = state;
}

Routine GameplayManagerBase::LoadManagerAsync() {
  // The frame that built the scene is long enough.
  co_await NextFrame();
  const Handle<PopcornGameplayPool> pool = PopcornGameplayPool::Instance();
  pool->InitPopPool();
  while (!pool->IsLoadingCompleted()) co_await NextFrame();

  _hudPanel = OpenPopup<GameplayHUDController>(kHudBundle, "HUDPanel");
  // The lives held at loading become the ceiling to which AddLives clamps.
  _maxLives = _lives = save::Lives();
  _hudPanel->SetPlayerLives(_maxLives);
  _teamPowersPanel->SetTeamPowers();
  // No popup is needed before the countdown has ended, so their pictures are decoded during it.
  StartRoutine(AssetBundlesManager::LoadAssetBundleAsync(kPopupsBundle));
  // The scoring is handed the HUD here, so the panel has to be open by now.
  _scoring.InitComboStreak(_hudPanel);
  InitLevel();
  co_await NextFrame();

  _loadingLevel->Hide();
  Introduce();
}

void GameplayManagerBase::StartGame() {
  _hudPanel->Show();
  _teamPowersPanel->Show();
  _teamPowersPanel->StartFramesAnim();
  StartRoutine(StartGameAfterTimer());
}

Routine GameplayManagerBase::StartGameAfterTimer() {
  _hudPanel->StartHUDAnim();
  co_await Countdown();
  if (const auto effect = _backgroundImage->GetNode()->TryGet<WorldEffectBase>()) effect->SetGameStart();
}

Routine GameplayManagerBase::Countdown() {
  MusicManager::StopMusic();
  const Handle<Node> popup = AssetBundlesManager::Instantiate(kPopupsBundle, "GameStartPopup", MainCanvas());
  co_await NextFrame();
  popup->Get<Animator>()->SetEnabled(true);
  // The beats fall at about 0.33, 1.02, 1.70 and 2.38 seconds, since each wait counts from the
  // beat before. The popup goes at about 2.72.
  for (const CountdownBeat& beat : kCountdown) {
    co_await Seconds(beat.wait);
    MusicManager::PlayEffect(beat.sound);
  }
  co_await Seconds(kGoSeconds);
  popup->Destroy();

  _isPlaying = true;
  _hudPanel->SetTimerActive(true);
  _teamPowersPanel->EnableTeamPowers();
  MusicManager::PlayMusic("ClassicGameplayST");
  OnPlayStarted();
}

void GameplayManagerBase::Update() {
  if (_isPlaying) {
    _shooter->ShootPop();
    _shooter->ShootMalus();
    if (_intimidationActive) _shooter->ShootIntimidationPop();
  }
  // This runs outside play too, so a burst still open when play stops reaches the HUD after its
  // pause. Before any pops are scored the buffers are empty, and the HUD handle is not touched.
  _scoring.BufferScorePoll();
}

void GameplayManagerBase::StopPlay(GameState endState) {
  // Once the state has left the playing state, IsUndecided is false and a later loss of a life no
  // longer calls OnOutOfLives.
  SetGameState(endState);
  _isPlaying = false;
  Time::SetScale(1);
  _teamPowersPanel->DisableTeamPowers();
  _hudPanel->SetTimerActive(false);
  _shooter->ResetIntimidation();
}

void GameplayManagerBase::ClearField() {
  if (const auto pool = PopcornGameplayPool::Instance()) pool->ResetPool();
  _shooter->DestroyAllActivePops();
}

Routine GameplayManagerBase::ShowWinPopup() {
  // Stopping the music silences the effects too, so it comes first.
  MusicManager::StopMusic();
  MusicManager::PlayEffect("GameWinGameplaySFX");
  AssetBundlesManager::Instantiate("gameplay_popups_win", "WinPopup");
  co_await Seconds(kWinPopupSeconds);
}

}  // namespace brisquel

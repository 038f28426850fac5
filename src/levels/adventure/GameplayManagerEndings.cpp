/*
 * Settles a finished level. A win goes to the server first, and the save changes only when the
 * reply arrives; a loss shows its panel at once and is reported only when the player chooses to
 * retry or to go back. A continue resumes the same play and is granted once. Both panels share
 * _endGamePanel, which the button handlers hide or destroy, and _nextActionScene decides where the
 * way on leads, so it has to be settled before a panel is wired.
 */
#include <algorithm>

#include "core/alerts/AlertPopupManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "core/widgets/DisabledLook.h"
#include "data/save/Energy.h"
#include "data/save/Wallet.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Bind.h"
#include "engine/ui/Button.h"
#include "levels/adventure/GameplayManager.h"
#include "levels/adventure/LevelStart.h"
#include "levels/adventure/SaveWin.h"
#include "levels/panels/ClassicGameplayLoseGamePanelController.h"
#include "levels/panels/ClassicGameplayWinGamePanelController.h"
#include "rules/Counters.h"
#include "rules/LevelRewards.h"

namespace brisquel {

namespace {

constexpr char kResultPath[] = "/api/adventure/getAdventurePlayRewards.php?pValue=";
constexpr char kContinuePath[] = "/api/adventure/continueLostGame.php?pValue=";
constexpr char kLossPath[] = "/api/adventure/setAdventureGameLoss.php?pValue=";
constexpr float kLosePopupSeconds = 2;

// The first of his two lines comes four times in ten.
void PlayBittercrabLine(std::string_view occasion) {
  MusicManager::PlayVoiceEffect(fmt::format("BitterCrab{}Game{}", occasion, Random::Int(0, 9) > 5 ? 1 : 2));
}

bool EnergyLeft() {
  return save::LoadEnergy().value > 0;
}

// The continue's type is also the code of the currency that pays for it, so "C25" is charged in
// C25. The ad costs no currency but sets the day's uses left to 0. Syncs by itself, so the caller
// need not.
void PayForContinue(const std::string& continueType) {
  if (continueType == rules::kAdContinue) {
    save::SetDailyUsesLeft(rules::daily::kContinueAd, 0);
  } else {
    GameManagerScript::UpdateCurrency(continueType, -rules::ContinuePrice(continueType));
  }
  GameSaveManager::SyncFile();
}

}  // namespace

void GameplayManager::LevelFinished() {
  StopPlay(GameState::ClassicGameplayWin);
  _triggers->SetManagerActive(false);
  // Built once: the request and SetWin get the same result, so the save cannot differ from what
  // the server was told.
  const LevelResult result = Result();
  NetworkManager::ServerRequest(kResultPath, {result.GenerateResultJson()},
                                Bind(this, &GameplayManager::SetWin, result));
}

LevelResult GameplayManager::Result() const {
  return {.level = _level,
          .stars = rules::GetLevelStars(_missedPops),
          .points = _scoring.GetPointsScore(),
          .emblem = rules::GetLevelEmblem(_scoring.GetPointsScore(), _levelPopsCount),
          // Whole: a balloon and the pop in it count twice, and thorns and events add pops to the list's.
          .bestStreak = _scoring.BestStreak(),
          .essences = _essencesGained,
          .showcasePops = _worldShowcasePopsOwned,
          .genericPops = _genericPopsPopped,
          .medals = _scoring.MedalsGained(),
          .boosts = _playerBoosts};
}

void GameplayManager::SetWin(const LevelResult& result) {
  const WinSummary summary = SaveWin(result);
  // Only the first clear of an act's last level, whose number divides evenly by the act's length,
  // leads on to the acts. This has to precede the panel routine, since WirePlayAgain and PlayAgain
  // both read the scene.
  if (summary.firstTimeClear && _level.level % rules::kLevelsPerAct == 0) _nextActionScene = kActsScene;
  ClearField();
  StartRoutine(ShowWinGamePanel(summary));
  PlayBittercrabLine("Win");
}

Routine GameplayManager::ShowWinGamePanel(WinSummary summary) {
  co_await ShowWinPopup();
  _hudPanel->Hide();
  _teamPowersPanel->Hide();
  const auto panel = OpenPopup<ClassicGameplayWinGamePanelController>(kWinPanelBundle, "WinGamePanel");
  _endGamePanel = panel->GetNode();
  _endGamePanel->SetName("WinGamePanel");
  WirePlayAgain(_endGamePanel->Child<Button>("PlayAgain"), &GameplayManager::PlayAgain);
  _endGamePanel->Child<Button>("Back")->OnClick(this, &GameplayManager::BackToLevelSelection);
  panel->InitPanel(std::move(summary));
}

void GameplayManager::SetLose() {
  StopPlay(GameState::ClassicGameplayLose);
  _triggers->SetManagerActive(false);
  // While a continue is still on offer the pops are only disabled, because ContinueGame has the
  // shooter reorder its list and play on with it. Once the continue is used up, nothing needs the
  // field.
  if (_canContinue) {
    _shooter->DisableAllActivePops();
  } else {
    ClearField();
  }
  StartRoutine(ShowLoseGamePanel());
}

Routine GameplayManager::ShowLoseGamePanel() {
  // Stopping the music silences the effects too, so it comes first.
  MusicManager::StopMusic();
  PlayBittercrabLine("Lose");
  MusicManager::PlayEffect("GameLostGameplaySFX");
  AssetBundlesManager::Instantiate("gameplay_popups_lose", "LosePopup");
  co_await Seconds(kLosePopupSeconds);

  const auto panel = OpenPopup<ClassicGameplayLoseGamePanelController>("gameplay_ui_losepanel", "LoseGamePanel");
  panel->SetContinue(_canContinue);
  panel->Continued().Add(this, &GameplayManager::ContinueLostGame);
  _endGamePanel = panel->GetNode();
  // These go through ReportLossThen, unlike the win panel's buttons, which call PlayAgain and
  // BackToLevelSelection directly.
  WirePlayAgain(_endGamePanel->Child<Button>("Retry"), &GameplayManager::LoseAndRetry);
  _endGamePanel->Child<Button>("Back")->OnClick(this, &GameplayManager::LoseAndGoToLevelSelection);
}

void GameplayManager::ContinueLostGame(const std::string& continueType) {
  NetworkManager::ServerRequest(kContinuePath, {continueType},
                                Bind(this, &GameplayManager::ContinueGame, continueType));
}

void GameplayManager::ContinueGame(const std::string& continueType) {
  // The server answers a repeated request as it did the first.
  if (!std::exchange(_canContinue, false)) return;
  // Paid only past the check above, so a second reply charges nothing.
  PayForContinue(continueType);
  SetGameState(GameState::ClassicGameplay);
  SetLives(_maxLives);
  // The trigger pops that were in flight are gone; those of a half-launched event are still to come.
  const int eventPops = _triggers->CountedPopsToLaunch();
  RestartTriggerMode(eventPops);
  // Set afresh, not adjusted: what the shooter still has plus what the events will launch. With 12
  // in its list and 3 to come, the count restarts at 15.
  _levelActivePops = _shooter->ReorderPopsList() + eventPops;
  // Destroyed, not hidden, because a second loss opens a panel of its own.
  _endGamePanel->Destroy();
  StartRoutine(Countdown());
}

// The panel can outlive a press: a retry without energy only shows an alert. The flag lets the
// next press, say on the way back, go straight to its action without reporting the loss twice.
void GameplayManager::ReportLossThen(void (GameplayManager::*next)()) {
  if (std::exchange(_lossSet, true)) return (this->*next)();
  NetworkManager::ServerRequest(kLossPath, {}, Bind(this, next));
}

void GameplayManager::BackToLevelSelection() {
  Time::SetScale(1);
  _endGamePanel->Hide();
  GameManagerScript::LoadScene(_nextActionScene);
}

// Without energy its tap can only say so, and it looks it; the way back to the acts needs none.
void GameplayManager::WirePlayAgain(const Handle<Button>& button, void (GameplayManager::*play)()) {
  button->OnClick(this, play);
  if (_nextActionScene != kActsScene) DisabledLook::While(button, [] { return !EnergyLeft(); });
}

bool GameplayManager::HasEnergy() const {
  if (EnergyLeft()) return true;
  AlertPopupManager::ShowActiveTextAlert("Not enough Energy", _endGamePanel);
  return false;
}

// After an act is completed the button leads to the acts. Otherwise energy is checked twice: here
// against the save, to spare a pointless request, and in CheckEnergyCallback against the value the
// server has just given.
void GameplayManager::PlayAgain() {
  if (_nextActionScene == kActsScene) return BackToLevelSelection();
  Time::SetScale(1);
  if (HasEnergy()) LevelStart::SyncEnergy(Bind(this, &GameplayManager::CheckEnergyCallback));
}

void GameplayManager::CheckEnergyCallback() {
  // The callback only hides the panel; LevelStart::Request loads the scene itself.
  if (HasEnergy()) LevelStart::Request(_level, Bind(this, &GameplayManager::PlayAgainCallback));
}

}  // namespace brisquel

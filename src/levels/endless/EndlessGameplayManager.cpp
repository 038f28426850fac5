/*
 * Runs an endless play from its setup to its end panel. Each popped pop moves one running count,
 * from which the wave number and the bar's fill are both derived, and each full wave steps up the
 * triggers and the shooter. When the lives are gone the play stops and the result goes to the
 * server; bests, medals and leaderboard are saved when the reply arrives, and the panel follows.
 */
#include "levels/endless/EndlessGameplayManager.h"

#include <numeric>

#include "core/game/MainCanvas.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/render/Screen.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Scenes.h"
#include "levels/panels/EndlessGameplayEndGamePanelController.h"
#include "levels/play/Leaderboards.h"
#include "playfield/effects/WorldEffectBase.h"
#include "rules/ResultBounds.h"
#include "rules/Worlds.h"

namespace brisquel {

namespace {

constexpr char kResultPath[] = "/api/endless/getEndlessPlayRewards.php?pValue=";

// From the menu's start, so loading and the countdown are part of it; bounded as the server bounds it.
int MatchTimeInSeconds() {
  // The start lies in the past, so SecondsUntil is negative and the minus sign turns it into time
  // elapsed. Without a saved date the start is now, which makes the run 0 seconds long before
  // bounding.
  const Date start = GameSaveManager::LoadDate(endless::kStartDateKey, Clock::Now());
  return static_cast<int>(rules::result_bounds::EndlessRunSeconds(-SecondsUntil(start)));
}

}  // namespace

void EndlessGameplayManager::InitLevel() {
  CreateWaveBar();
  _scoring.SetMedalAnimations({.enter = "PopsMedalEndlessAnim", .moveAside = "PopsMedalMoveEndlessAnim"});
  // Both handles point to the same shooter: the base class works through _shooter, while
  // _endlessShooter gives access to the endless calls.
  _shooter = _endlessShooter = Node::Create(PopcornShooterEndlessMode::kNodeName)->Add<PopcornShooterEndlessMode>();
  // CreateBackground does two jobs here: it puts up the background and returns the worlds that the
  // shooter is to draw on.
  _endlessShooter->InitEndlessShooter(CreateBackground());
  _triggers = Scenes::Child<EndlessGameplayTriggersManager>("EndlessGameplayTriggersManager");
  _triggers->InitManager(_shooter);
}

void EndlessGameplayManager::CreateWaveBar() {
  _endlessHudBar = AssetBundlesManager::Instantiate("endless_gameplay_ui_hud", "EndlessBarPanel", MainCanvas());
  _endlessHudBarFill = _endlessHudBar->Child<Image>("Fill");
  _endlessHudBarWavePanel = _endlessHudBar->Child<Animator>("WavePanel");
  _endlessHudWaveText = _endlessHudBar->Child<Text>("WaveText");
}

std::vector<int> EndlessGameplayManager::CreateBackground() {
  const int world = GameSaveManager::LoadValueFromFile(endless::kWorldKey, endless::kNoWorld);
  // A saved world takes precedence, and the background code is read only when there is none. The
  // shooter then gets that one world; otherwise it gets them all.
  if (world != endless::kNoWorld) {
    _backgroundImage = WorldEffectBase::CreateBackground(world)->Get<Animator>();
    return {world};
  }

  const std::string code = GameSaveManager::LoadValueFromFile(endless::kBackgroundKey, endless::kDefaultBackground);
  const auto background = AssetBundlesManager::GetAsset<Template>("endless_gameplay_fx_" + code, "BGEffect");
  Screen::Warm(background);
  _backgroundImage = background.Instantiate()->Get<Animator>();
  std::vector<int> everyWorld(rules::kWorlds);
  // Worlds are numbered from 1, so the list runs from 1 to kWorlds.
  std::iota(everyWorld.begin(), everyWorld.end(), 1);
  return everyWorld;
}

void EndlessGameplayManager::Introduce() {
  _endlessHudBar->Show();
  StartGame();
}

void EndlessGameplayManager::AddPopsScore(int value) {
  // The result has been sent, and a new wave would wake the trigger events again.
  if (!IsUndecided()) return;
  // The count goes up first, because CurrentWave is derived from it. The pop after the 29th makes
  // 30: 30 % 30 is 0, the bar empties, and 30 / 30 + 1 announces wave 2.
  _popsPopped += value;
  const int popsInWave = _popsPopped % kWaveValue;
  _endlessHudBarFill->SetFillAmount(static_cast<float>(popsInWave) / kWaveValue);
  if (popsInWave == 0) BeginWave();
  GameplayManagerBase::AddPopsScore(value);
}

void EndlessGameplayManager::BeginWave() {
  _triggers->BeginWave(CurrentWave());
  _endlessShooter->IncrementWave();
  _endlessHudBarWavePanel->Play("WavePanelDownAnim");
  _endlessHudWaveText->SetText(fmt::format("Wave {}", CurrentWave()));
}

void EndlessGameplayManager::SetGameEnd() {
  // Stopping comes before everything else, so that the run is decided and AddPopsScore ignores
  // pops from here on.
  StopPlay(GameState::EndlessGameplayEnd);
  _shooter->DestroyAllActivePops();
  _triggers->SetManagerActive(false);

  // The seconds are left at 0, since GenerateResultJson does not send them; EndGame fills them in
  // for the saved bests.
  const endless::Stats run{
      .score = _scoring.GetPointsScore(), .popsCount = _popsPopped, .streak = _scoring.BestStreak()};
  const Medals medals = _scoring.MedalsGained();
  NetworkManager::ServerRequest(kResultPath, {endless::GenerateResultJson(run, medals)},
                                Bind(this, &EndlessGameplayManager::EndGame, run, medals));
}

void EndlessGameplayManager::EndGame(endless::Stats run, const Medals& medals) {
  run.seconds = MatchTimeInSeconds();
  // The run is kept before the field is cleared, which a late reply can no longer reach.
  endless::UpdateGameplayStats(run);
  SaveMedals(medals);
  CheckLeaderboard(GameSaveManager::LoadJson(keys::kEndlessLeaderboard, Json::Object()), endless::kLeaderboardPositions,
                   run.score, endless::kLeaderboardRefreshKey);
  // One sync covers the bests, the medals and the leaderboard, so it has to follow all three.
  GameSaveManager::SyncFile();
  ClearField();
  StartRoutine(ShowEndGamePanel(run));
}

Routine EndlessGameplayManager::ShowEndGamePanel(endless::Stats run) {
  co_await ShowWinPopup();
  _hudPanel->Hide();
  // The wave bar was created apart from the HUD panel, so hiding that panel does not hide it.
  _endlessHudBar->Hide();
  _teamPowersPanel->Hide();
  const auto panel =
      OpenPopup<EndlessGameplayEndGamePanelController>("endless_gameplay_ui_endgamepanel", "EndGamePanel");
  panel->GetNode()->SetName("EndlessEndGamePanel");
  panel->InitPanel(run);
}

}  // namespace brisquel

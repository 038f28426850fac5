/*
 * Runs the level menu: picks the level to open with, rolls between the levels of the act, starts
 * play and opens the leaderboards. _currentLevel is the state they share, and LoadCurrentLevel
 * must follow a change to it, or the cards and the play button show the old level. A clear noted
 * in the save can replace the opening choice, and then ends in a roll to the next level. Pressing
 * play passes two energy checks before the start request, with the pressed level bound to the
 * callbacks.
 */
#include "map/levels/WorldLevelsController.h"

#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "levels/adventure/AdventureProgress.h"
#include "levels/adventure/LevelStart.h"
#include "map/MapKeys.h"
#include "map/MapScreen.h"
#include "platform/Platform.h"
#include "rules/AdventureMap.h"
#include "rules/Energy.h"

namespace brisquel {
namespace {

using Self = WorldLevelsController;

constexpr char kLeaderboardsBundle[] = "adventure_ui_leaderboards";
constexpr float kRollSeconds = 0.25f;
constexpr float kPauseAfterStamp = 0.1f;

}  // namespace

void WorldLevelsController::Awake() {
  EnterMapScreen(GameState::WorldLevelsMenu);
  _actNameText = Scenes::Child<Text>("ActName/Label");
  _difficultyButtonImage = Scenes::Child("DifficultyBadge");
  _cards = Scenes::Child<LevelCards>("LevelCards");
  _rollImage = Scenes::Child<Animator>("Roll");
  _rollContent = _rollImage->Child("RollContent");
  _prevLevelButton = Scenes::Child<Button>("PrevLevelButton");
  _nextLevelButton = Scenes::Child<Button>("NextLevelButton");
  _playButton = Scenes::Child<Button>("PlayButton");
  _leaderboardsButton = Scenes::Child<Button>("LeaderboardsButton");
  _backButton = Scenes::Child<Button>("BackButton");
  _energyController = Scenes::Child<EnergyController>("EnergyMeter");

  _playButton->OnClick(this, &Self::CheckEnergyToPlay);
  _leaderboardsButton->OnClick(this, &Self::ShowLevelLeaderboards);
  // Comes before SetDifficulty, which reads the difficulty that this puts into _currentLevel.
  LevelsSetup();
  SetDifficulty();
}

void WorldLevelsController::LevelsSetup() {
  const GameManagerScript& game = GameManagerScript::Instance();
  const int difficulty = SelectedDifficulty();
  _currentAct = game._act;
  _actNameText->SetText(
      fmt::format("{} - {}", ToUpper(GeneralInfo::GetActName(game._world, _currentAct)), _currentAct));

  const int first = rules::LevelInWorld(_currentAct, 1);
  // The furthest open level is kept inside this act. If the act runs from 9 to 16, then 12 open
  // levels give 12, 20 give 16 and 5 give 9.
  const int furthest = std::clamp(save::OpenLevels(game._world, difficulty), first, first + rules::kLevelsPerAct - 1);
  const int lastPlayed = GameSaveManager::LoadValueFromFile(keys::kLastLevelPlayed, keys::kNoLevelPlayed);
  // The last played level is stored as a place from 0 to 7, so in that act a stored 2 gives 9 + 2
  // = 11. Zero is a real place, so "none" needs a value of its own.
  _currentLevel = {game._world, difficulty, lastPlayed == keys::kNoLevelPlayed ? furthest : first + lastPlayed};
  CheckCleared();
  LoadCurrentLevel();
}

void WorldLevelsController::SetDifficulty() const {
  ShowDifficulty(_difficultyButtonImage, _currentLevel.difficulty);
  Scenes::Child<Image>("Background")->SetSprite(DifficultySprite(_currentLevel.difficulty, "BG"));
}

void WorldLevelsController::CheckCleared() {
  const std::string key = keys::ClearedLevel(_currentLevel.world, _currentLevel.difficulty);
  const int cleared = GameSaveManager::LoadValueFromFile(key, 0);
  if (cleared == 0 || cleared / rules::kLevelsPerAct + 1 != _currentAct) return;

  // Replaces the level chosen by LevelsSetup, which draws the cards right after this call.
  _currentLevel.level = cleared;
  const auto stamp = _cards->Child<Animator>("ClearedLevel");
  stamp->Show();
  stamp->Play("ClearedLevelAnim");
  // The key is reset as soon as the stamp starts, so the same clear is not stamped again on the
  // next visit.
  GameSaveManager::SaveKeyToFileAndSync(key, 0);
  StartRoutine(ClearedAnimation());
}

Routine WorldLevelsController::ClearedAnimation() {
  co_await Seconds(kStampLanding);
  PlayStampSound();
  co_await Seconds(kPauseAfterStamp);
  SwitchLevel(true);
}

void WorldLevelsController::LoadCurrentLevel() const {
  _cards->ShowLevel(_currentLevel);
  // With 12 levels open, 12 can be played, while 13 can be viewed but not started.
  _playButton->SetInteractable(_currentLevel.level <= save::OpenLevels(_currentLevel.world, _currentLevel.difficulty));
}

void WorldLevelsController::SwitchLevel(bool nextLevel) {
  // Blocked during the roll, as a second one would change the level and the cards in the midst of
  // the first. Play comes back through LoadCurrentLevel if the new level is open, and the arrows
  // at the end of the routine.
  SetArrowsInteractable(false);
  _playButton->SetInteractable(false);
  StartRoutine(PlayRollAnimation(nextLevel));
}

Routine WorldLevelsController::PlayRollAnimation(bool nextLevel) {
  // One clip serves both ways: the roll is mirrored, and its content mirrored back.
  const Vec2 mirror{nextLevel ? -1 : 1, 1};
  _rollImage->GetNode()->SetScale(mirror);
  _rollContent->SetScale(mirror);
  _rollImage->Play("RollChangeLevelAnim");
  co_await Seconds(kRollSeconds);

  ChangeCurrentLevel(nextLevel);
  LoadCurrentLevel();
  _rollImage->Play("RollContentFadeInAnim");
  SetArrowsInteractable(true);
}

void WorldLevelsController::SetArrowsInteractable(bool interactable) const {
  _prevLevelButton->SetInteractable(interactable);
  _nextLevelButton->SetInteractable(interactable);
}

void WorldLevelsController::CheckEnergyToPlay() {
  const int energy = _energyController->GetEnergy();
  // An amount above the maximum is turned away like an empty meter. At exactly the maximum the
  // refresh time moves to now; below it the stored time is left alone.
  if (energy <= 0 || energy > rules::kMaxEnergy) return _energyController->ShowEnergyTankPanel();
  if (energy == rules::kMaxEnergy) {
    GameSaveManager::SaveKeyToFileAndSync(keys::kEnergyLastRefresh, FormatDate(Clock::Now()));
  }
  _energyController->CheckPlayerEnergy(Bind(this, &Self::CheckEnergyCallback, _currentLevel));
}

// A start that the server must refuse is not sent.
void WorldLevelsController::CheckEnergyCallback(rules::LevelId level) {
  if (!LevelStart::ServerHasEnergy()) return _energyController->ShowEnergyTankPanel();
  LevelStart::Request(level, Bind(this, &Self::PlayGameCallback, level));
}

// What it keeps comes before the screen, which a late reply no longer has.
void WorldLevelsController::PlayGameCallback(rules::LevelId level) const {
  // Stored as the place in the act, the form that LevelsSetup reads back: level 13 becomes 4.
  GameSaveManager::SaveKeyToFile(keys::kLastLevelPlayed, IndexInAct(level.level));
  Platform::GetAnalytics().CustomEvent("gameplay_start_event", {{"world", std::to_string(level.world)},
                                                                {"difficulty", std::to_string(level.difficulty)},
                                                                {"level", std::to_string(level.level)}});
  _backButton->SetInteractable(false);
  _energyController->LoadEnergy();
}

void WorldLevelsController::ShowLevelLeaderboards() {
  const auto [world, difficulty, level] = _currentLevel;
  // value() throws if the level has no record. LevelCards hides the leaderboards button on such
  // levels.
  const int score = save::FindScore(world, difficulty, level).value().score;
  if (_leaderboardsPanel) return _leaderboardsPanel->LoadLevel(level, score);
  // A press while the bundle loads starts no second load, and the panel opens with the level of
  // the first press.
  if (!_leaderboardLoad.IsRunning()) _leaderboardLoad = StartRoutine(LoadLeaderboard(level, score));
}

Routine WorldLevelsController::LoadLeaderboard(int level, int score) {
  co_await AssetBundlesManager::LoadAssetBundleAsync(kLeaderboardsBundle);
  _leaderboardsPanel = OpenPopup<WorldLevelsLeaderboardsController>(kLeaderboardsBundle, "LeaderboardsPanel");
  _leaderboardsPanel->LoadLevel(level, score);
}

}  // namespace brisquel

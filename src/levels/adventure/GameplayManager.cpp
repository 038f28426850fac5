/*
 * Sets up an adventure level and follows its pops to the end. InitLevel takes the boosts, draws
 * the background, builds the shooter from the saved pops and hands it to the triggers.
 * CheckLevelStory starts the game at once for a level that was cleared before or has no dialogue;
 * otherwise the dialogue leads on to the tutorial check, and that to the game. _levelActivePops
 * counts down as pops leave, and at zero the level finishes if it is still undecided.
 */
#include "levels/adventure/GameplayManager.h"

#include <algorithm>

#include "core/audio/MusicManager.h"
#include "core/dialogue/DialoguesController.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Scenes.h"
#include "levels/adventure/LevelStart.h"
#include "levels/panels/GameplayTutorialPanelController.h"
#include "playfield/PopcornLevelLoader.h"
#include "playfield/effects/LevelEffect.h"
#include "playfield/effects/WorldEffectBase.h"
#include "rules/Currencies.h"
#include "rules/LevelRewards.h"

namespace brisquel {

namespace {

using namespace rules::currency;

// Only these codes are looked up in the save when a level starts.
constexpr const char* kBoosts[] = {kGolivesBoost, kEssencesBoost, kXpBoost, kExtraLife};

}  // namespace

void GameplayManager::Awake() {
  GameplayManagerBase::Awake();
  _level = LevelStart::SelectedLevel();
  _triggers = Scenes::Child<GameplayTriggersManager>("GameplayTriggersManager");
}

void GameplayManager::InitLevel() {
  CheckBoosters();
  const std::string& levelType = GameManagerScript::Instance()._levelType;
  SetBGEffect(levelType);

  PopsList pops = PopcornLevelLoader::GetPops(GameSaveManager::LoadJson(keys::kLevelPops), levelType);
  // Counted here because the list is moved into the shooter below and must not be read after that.
  _levelActivePops = _levelPopsCount = static_cast<int>(pops.size());
  _shooter = PopcornShooterBase::Create(levelType);
  _shooter->InitShooter(std::move(pops));
  // The triggers receive a shooter that already has its pops.
  _triggers->InitManager(_shooter);
}

void GameplayManager::SetBGEffect(const std::string& levelType) {
  _backgroundImage = WorldEffectBase::CreateBackground(_level.world)->Get<Animator>();
  CreateLevelEffect(levelType, MainCanvas());
}

void GameplayManager::CheckBoosters() {
  for (const std::string_view boost : kBoosts) {
    const std::string key = keys::kActiveBoost(boost);
    if (!GameSaveManager::LoadFlag(key)) continue;
    _playerBoosts.emplace_back(boost);
    // A consumed boost is cleared in the save at the start, so it is spent however the level ends.
    // It still works in this level, since _playerBoosts already holds it.
    if (rules::IsBoostConsumed(boost, LevelStart::WasCleared())) GameSaveManager::SaveKeyToFile(key, "");
  }
  // The total goes to 0 even if some boosts were kept. This is also the one call here that syncs,
  // after all the keys of the loop have been written.
  GameSaveManager::SaveKeyToFileAndSync(keys::kActiveBoostsTotal, 0);
  _hudPanel->SetBoosts(_playerBoosts);
}

void GameplayManager::SetBoostOff(const std::string& boostCode) {
  std::erase(_playerBoosts, boostCode);
  _hudPanel->RemoveActiveBoost(boostCode);
}

void GameplayManager::CheckLevelStory() {
  const auto [world, difficulty, level] = _level;
  // The level comes before the difficulty, unlike in _level: world 2, difficulty 1, level 5 gives
  // "level.2.5.1.pre".
  const std::string dialogueCode = fmt::format("level.{}.{}.{}.pre", world, level, difficulty);
  if (LevelStart::WasCleared() || GameSaveManager::LoadDialogue(dialogueCode).empty()) return StartGame();

  _hudPanel->Hide();
  _teamPowersPanel->Hide();
  DialoguesController::Create()->InitDialog(dialogueCode, Bind(this, &GameplayManager::CheckTutorialPanel), true);
}

void GameplayManager::CheckTutorialPanel() {
  std::vector<std::string> pages = GameplayTutorialPanelController::PagesOf(_level);
  if (pages.empty()) return StartGame();
  OpenPopup<GameplayTutorialPanelController>(GameplayTutorialPanelController::kBundle, "TutorialPanel")
      ->SetTutorialPanel(std::move(pages), Bind(this, [this] { StartGame(); }));
}

void GameplayManager::OnPlayStarted() {
  _triggers->SetManagerActive(true);
  // A level that was lost on its last pop has none left to report.
  if (_levelActivePops <= 0) LevelFinished();
}

void GameplayManager::RemoveFromActivePops(int pops, bool isTriggerPop) {
  // First, so that a perfect dodge on the very last pop is in the result.
  GameplayManagerBase::RemoveFromActivePops(pops, isTriggerPop);
  // Pops that leave after the outcome is settled are not counted and cannot finish the level.
  if (!IsUndecided()) return;
  _levelActivePops -= pops;
  if (_levelActivePops <= 0) LevelFinished();
}

void GameplayManager::AddShowcasePopped(const std::string& popCode) {
  // Counts each pop of this kind, but only the first in the level can be announced.
  if (++_worldShowcasePopsOwned[popCode] > 1) return;
  // A count above 0 in the save means that the pop was collected in an earlier level, so it is not
  // news.
  if (GameSaveManager::LoadJson(keys::kShowcasePops(_level.world))[popCode]["popValue"].Int() > 0) return;
  MusicManager::PlayVoiceEffect("NewPopUnlocked");
  ShowGameplayPopup("NewPopUnlockedPopup");
}

void GameplayManager::OnOutOfLives() {
  // The extra life saves the player once: it is taken off the list below, so the next time the
  // lives run out the count is 0 and the level is lost.
  if (std::ranges::count(_playerBoosts, kExtraLife) == 0) return SetLose();
  SetBoostOff(kExtraLife);
  SetLives(1);
}

}  // namespace brisquel

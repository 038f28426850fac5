#include "levels/adventure/GameplayManager.h"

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

constexpr const char* kBoosts[] = {kGolivesBoost, kEssencesBoost, kXpBoost, kExtraLife};

}  // namespace

void GameplayManager::Awake() {
  GameplayManagerBase::Awake();
  _tally.level = LevelStart::SelectedLevel();
  _triggers = Scenes::Child<GameplayTriggersManager>("GameplayTriggersManager");
}

void GameplayManager::InitLevel() {
  CheckBoosters();
  const std::string& levelType = GameManagerScript::Instance()._levelType;
  _backgroundImage = WorldEffectBase::CreateBackground(_tally.level.world)->Get<Animator>();
  CreateLevelEffect(levelType, MainCanvas());

  PopsList pops = PopcornLevelLoader::GetPops(GameSaveManager::LoadJson(keys::kLevelPops), levelType);
  _levelActivePops = _levelPopsCount = static_cast<int>(pops.size());
  _shooter = PopcornShooterBase::Create(levelType);
  _shooter->InitShooter(std::move(pops));
  _triggers->InitManager(_shooter);
}

void GameplayManager::CheckBoosters() {
  for (const std::string_view boost : kBoosts) {
    const std::string key = keys::kActiveBoost(boost);
    if (!GameSaveManager::LoadFlag(key)) continue;
    _tally.boosts.emplace_back(boost);
    if (boost == kExtraLife) _hasExtraLife = true;
    if (rules::IsBoostConsumed(boost, LevelStart::WasCleared())) GameSaveManager::SaveKeyToFile(key, "");
  }
  GameSaveManager::SaveKeyToFileAndSync(keys::kActiveBoostsTotal, 0);
  _hudPanel->SetBoosts(_tally.boosts);
}

void GameplayManager::Introduce() {
  const auto [world, difficulty, level] = _tally.level;
  const std::string dialogueCode = fmt::format("level.{}.{}.{}.pre", world, level, difficulty);
  if (LevelStart::WasCleared() || GameSaveManager::LoadDialogue(dialogueCode).empty()) return StartGame();

  _hudPanel->Hide();
  _teamPowersPanel->Hide();
  DialoguesController::Create()->InitDialog(dialogueCode, Bind(this, &GameplayManager::CheckTutorialPanel), true);
}

void GameplayManager::CheckTutorialPanel() {
  std::vector<std::string> pages = GameplayTutorialPanelController::PagesOf(_tally.level);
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
  if (!IsUndecided()) return;
  _levelActivePops -= pops;
  if (_levelActivePops <= 0) LevelFinished();
}

void GameplayManager::AddShowcasePopped(const std::string& popCode) {
  if (++_tally.showcasePops[popCode] > 1) return;
  if (GameSaveManager::LoadJson(keys::kShowcasePops(_tally.level.world))[popCode]["popValue"].Int() > 0) return;
  MusicManager::PlayVoiceEffect("NewPopUnlocked");
  ShowGameplayPopup("NewPopUnlockedPopup");
}

void GameplayManager::OnOutOfLives() {
  if (!std::exchange(_hasExtraLife, false)) return SetLose();
  _hudPanel->RemoveActiveBoost(kExtraLife);
  SetLives(1);
}

}  // namespace brisquel

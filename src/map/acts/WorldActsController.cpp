/*
 * Fills the screen of one world's acts from the saves. Awake finds the labels and loads the chosen
 * difficulty; LoadWorldDifficulty can then run again for each new choice. It locks and refills the
 * cards, adding their stars to the totals as it goes. Notices of a cleared act or a new difficulty
 * are shown once, and their keys are deleted.
 */
#include "map/acts/WorldActsController.h"

#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "levels/adventure/AdventureProgress.h"
#include "map/MapScreen.h"
#include "map/Progress.h"
#include "rules/AdventureMap.h"
#include "rules/GameplayLevelsManager.h"

namespace brisquel {
namespace {

constexpr char kUnlockBundle[] = "adventure_ui_difficultyunlocked";
constexpr int kShowcasePopsPerWorld = 9;

}  // namespace

void WorldActsController::Awake() {
  _blueStarsScore = Scenes::Child<Text>("BlueStarsScore/Label");
  _normalStarsScore = Scenes::Child<Text>("NormalStarsScore/Label");
  _worldPopsScore = Scenes::Child<Text>("WorldPopsScore/Label");
  EnterMapScreen(GameState::WorldActsMenu);
  _worldSelected = GameManagerScript::Instance()._world;
  _worldActsPanels = Scenes::Child("Acts");
  Scenes::Child<Text>("WorldName/Label")->SetText(GeneralInfo::GetWorldName(_worldSelected));
  Scenes::Child<Image>("Background")
      ->SetSprite(AssetBundlesManager::GetSprite("scenery_map", fmt::format("ActsBG{}", _worldSelected)));

  // Needs the world, the labels and the panel of acts set above, as it fills the cards at once.
  LoadWorldDifficulty(ChosenDifficulty(_worldSelected));
  LoadPopScore();
}

void WorldActsController::LoadWorldDifficulty(int difficulty) {
  // The game manager holds the selection beyond this scene, so it has to follow each change.
  GameManagerScript::Instance()._difficulty = static_cast<Difficulties>(difficulty);
  _difficultySelected = difficulty;
  // SetScores adds to both totals, so without the reset a second difficulty would be added to the
  // first.
  _blueStarsScoreValue = 0;
  _normalStarsScoreValue = 0;
  LoadActs();
  _normalStarsScore->SetText(std::to_string(_normalStarsScoreValue));
  _blueStarsScore->SetText(std::to_string(_blueStarsScoreValue));
  CheckCleared();
}

void WorldActsController::LoadActs() {
  const int clearedActs = ClearedActs(_worldSelected, _difficultySelected);
  for (int act = 1; act <= rules::kActsPerWorld; ++act) {
    // Every card is locked first, so nothing stays from the difficulty shown before.
    ActButton(act)->LockAct(_worldSelected);
    // The act after the last cleared one is open too. With 1 cleared act, acts 1 and 2 are open
    // and only act 1 is marked; with none, only act 1 is open.
    if (act <= clearedActs + 1) SetActUnlocked(*ActButton(act), act, act <= clearedActs);
  }
}

void WorldActsController::SetActUnlocked(const WorldActButton& actButton, int act, bool cleared) {
  actButton.UnlockAct(_worldSelected);
  actButton.SetCleared(cleared);
  SetScores(actButton, act);
  SetAdvantagedPowers(actButton, act);
}

void WorldActsController::SetScores(const WorldActButton& actButton, int act) {
  const auto [stars, medals] = GetActScores(_worldSelected, _difficultySelected, act);
  _normalStarsScoreValue += stars;
  if (stars == rules::kStarsPerAct) ++_blueStarsScoreValue;
  actButton.SetStars(stars);
  // Turns the sum into the 0 to 3 medals of the card: 17 won in the levels show as 2.
  actButton.SetMedals(ActMedals(medals));
}

void WorldActsController::SetAdvantagedPowers(const WorldActButton& actButton, int act) const {
  const auto elements = rules::GameplayLevelsManager::GetAdvantagedElements(_worldSelected, _difficultySelected, act);
  if (elements.empty()) return actButton.DisableAdvantagedPowers();

  const auto icon = [](std::string_view code) { return AssetBundlesManager::GetSprite("powers_elements", code); };
  // The codes come as one string with commas. One code is centred on the card, and from two on the
  // first two are shown side by side.
  const std::vector<std::string> codes = Split(elements, ",");
  if (codes.size() == 1) return actButton.SetAdvantagedPower(icon(codes[0]));
  actButton.SetAdvantagedPowers(icon(codes[0]), icon(codes[1]));
}

void WorldActsController::LoadPopScore() const {
  const auto pops = GameSaveManager::LoadJson(keys::kShowcasePops(_worldSelected)).Items();
  // An entry counts as found once its value is above 0.
  const auto found = std::ranges::count_if(pops, [](const Json& pop) { return pop["popValue"].Int() > 0; });
  _worldPopsScore->SetText(fmt::format("{}/{}", found, kShowcasePopsPerWorld));
}

void WorldActsController::CheckCleared() {
  const std::string key = keys::ClearedAct(_worldSelected, _difficultySelected);
  // The value is the number of the act just cleared, and 0 when there is nothing to play.
  const int act = GameSaveManager::LoadValueFromFile(key, 0);
  if (act == 0) return;

  ActButton(act)->PlayClearedAnim();
  // Deleted as soon as the animation starts, so it doesn't play again on the next visit or change
  // of difficulty.
  GameSaveManager::DeleteKey(key, true);
  StartRoutine(PlayClearedSound());
}

Routine WorldActsController::PlayClearedSound() {
  // Waits until the stamp of the animation lands, so that picture and sound meet.
  co_await Seconds(kStampLanding);
  PlayStampSound();
  // The unlock panel is reached only from here, so it opens after the stamp of a cleared act and
  // not over it.
  CheckDifficultyUnlock();
}

void WorldActsController::CheckDifficultyUnlock() {
  const std::string key = keys::kDifficultyUnlocked(_worldSelected);
  const std::string code = GameSaveManager::LoadValueFromFile(key, "");
  if (code.empty()) return;
  GameSaveManager::DeleteKey(key, true);

  const auto panel = AssetBundlesManager::Instantiate(kUnlockBundle, "DifficultyUnlockedPanel", MainCanvas());
  panel->SetName("DiffPanelEX1");
  panel->Child<Image>("Emblem")->SetSprite(
      AssetBundlesManager::GetSprite(kUnlockBundle, "UnlockPanelDifficulty" + code));
  // The saved code ends the names of the emblem and of both texts, so each code needs all three.
  panel->Child<Text>("Title/Label")->SetText(GameSaveManager::LoadLocalizedString("adventure.diffNameUnlock." + code));
  panel->Child<Text>("Description")->SetText(GameSaveManager::LoadLocalizedString("adventure.diffDescrUnlock." + code));
  panel->Child<Button>("CloseUnlockButton")->OnClick(this, &WorldActsController::CloseDifficultyUnlockPanel);
  _difficultyUnlockPanel = panel;
}

}  // namespace brisquel

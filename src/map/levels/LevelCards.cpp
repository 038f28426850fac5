/*
 * Draws the level in view and the two cards beside it from the score records in the save. A level
 * counts as unlocked when it has a record, and that one test decides the tint, the lock and the
 * parts shown. The component keeps no level of its own, so ShowLevel must be called again after a
 * change. The two free functions do the arithmetic that keeps a neighbour inside its act.
 */
#include "map/levels/LevelCards.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "data/GeneralInfo.h"
#include "map/MapScreen.h"
#include "rules/AdventureMap.h"
#include "rules/GameplayLevelsManager.h"

namespace brisquel {
namespace {

constexpr Color kLockedTint = Color::FromBytes(77, 77, 77);

std::optional<save::LevelScore> ScoreOf(rules::LevelId level) {
  return save::FindScore(level.world, level.difficulty, level.level);
}

Sprite LevelsSprite(std::string_view family, const auto& member) {
  return AssetBundlesManager::GetSprite(kLevelsBundle, fmt::format("{}{}", family, member));
}

}  // namespace

// Takes a level counted from 1: 9 gives 8 % 8 = 0, and 16 gives 15 % 8 = 7.
int IndexInAct(int levelInWorld) {
  return (levelInWorld - 1) % rules::kLevelsPerAct;
}

rules::LevelId NeighbourInAct(rules::LevelId level, int step) {
  const int index = IndexInAct(level.level);
  // The act's length is added so that a step back from the first place does not go negative. Level
  // 9 with step -1 has index 0 and gains (0 - 1 + 8) % 8 - 0 = 7, which makes 16; level 16 with
  // step 1 gains 0 - 7 and is 9 again.
  level.level += (index + step + rules::kLevelsPerAct) % rules::kLevelsPerAct - index;
  return level;
}

void LevelCards::Awake() {
  _currentLevelWorldPanel = Child<Image>("CurrentLevel");
  _previousLevelWorldPanel = Child<Image>("PreviousLevel");
  _nextLevelWorldPanel = Child<Image>("NextLevel");
  _levelLock = Child("LevelLock");
  _levelNumberImage = Child<Image>("LevelNumber");
  _levelTypeText = Child<Text>("LevelType");
  _levelScoreText = Child<Text>("LevelScore");
  _levelMedalImage = Child<Image>("LevelMedal");
  _levelStarsPanel = Child("LevelStars");
  _skipTicketsButton = Child<Button>("SkipTicketsButton");
  _clearedLevelImage = Child("ClearedLevel");
}

void LevelCards::ShowLevel(rules::LevelId level) const {
  const std::string type = rules::GameplayLevelsManager::GetTypeLevel(level.world, level.level);
  _levelNumberImage->SetSprite(LevelsSprite("Level", IndexInAct(level.level) + 1));
  Child<Image>("LevelEmblem")->SetSprite(LevelsSprite("Type", type));
  _levelTypeText->SetText(GeneralInfo::GetLevelName(type));

  const auto score = ScoreOf(level);
  SetCard(_currentLevelWorldPanel, level);
  SetInfoBasedOnUnlocked(score.has_value());
  // A locked level is drawn from a default record, so these parts are set anew and do not linger
  // from the level before.
  SetInfoBasedOnCleared(score.value_or(save::LevelScore()));
  LoadPrevAndNextLevels(level);
}

void LevelCards::SetCard(const Handle<Image>& card, rules::LevelId level) const {
  const Color tint = ScoreOf(level) ? kWhite : kLockedTint;
  const auto picture = card->Child<Image>("Picture");
  picture->SetSprite(WorldSprite(level.world, "BGLevels"));
  picture->SetColor(tint);
  card->SetColor(tint);
}

void LevelCards::SetInfoBasedOnUnlocked(bool unlocked) const {
  _levelLock->SetShown(!unlocked);
  for (const char* part : {"LevelEmblem", "StarSockets", "ScoreFrame", "LeaderboardsButton", "SkipTicketsButton"}) {
    Child(part)->SetShown(unlocked);
  }
}

void LevelCards::SetInfoBasedOnCleared(const save::LevelScore& score) const {
  const bool cleared = score.IsCleared();
  _levelScoreText->SetText(GameManagerScript::NumericFormat(score.score));
  _levelScoreText->SetShown(cleared);
  Child("NoScore")->SetShown(!cleared);
  _clearedLevelImage->SetShown(cleared);
  ShowFirstChildren(_levelStarsPanel, score.stars);

  _levelMedalImage->SetShown(cleared && score.medals > 0);
  // The sprite's name holds the medal count, so with no medals the hidden image just keeps its old
  // sprite.
  if (score.medals > 0) _levelMedalImage->SetSprite(LevelsSprite("Medal", score.medals));

  // Skipping takes the full number of stars. With fewer, the button of an unlocked level stays in
  // view but reads "locked".
  const bool skippable = score.stars == rules::kMaxStars;
  _skipTicketsButton->SetInteractable(skippable);
  _skipTicketsButton->Child("Icon")->SetShown(skippable);
  _skipTicketsButton->Child("Lock")->SetShown(!skippable);
  _skipTicketsButton->Child<Text>("Label")->SetText(skippable ? "skip" : "locked");
}

void LevelCards::LoadPrevAndNextLevels(rules::LevelId level) const {
  SetCard(_previousLevelWorldPanel, NeighbourInAct(level, -1));
  SetCard(_nextLevelWorldPanel, NeighbourInAct(level, 1));
}

}  // namespace brisquel

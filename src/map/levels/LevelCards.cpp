#include "map/levels/LevelCards.h"

#include "core/assets/AssetBundlesManager.h"
#include "core/game/GameManagerScript.h"
#include "data/GeneralInfo.h"
#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
#include "engine/ui/Button.h"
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

int IndexInAct(int levelInWorld) {
  return (levelInWorld - 1) % rules::kLevelsPerAct;
}

rules::LevelId NeighbourInAct(rules::LevelId level, int step) {
  const int index = IndexInAct(level.level);
  level.level += (index + step + rules::kLevelsPerAct) % rules::kLevelsPerAct - index;
  return level;
}

void LevelCards::ShowLevel(rules::LevelId level) const {
  const std::string type = rules::GameplayLevelsManager::GetTypeLevel(level.world, level.level);
  Child<Image>("LevelNumber")->SetSprite(LevelsSprite("Level", IndexInAct(level.level) + 1));
  Child<Image>("LevelEmblem")->SetSprite(LevelsSprite("Type", type));
  Child<Text>("LevelType")->SetText(GeneralInfo::GetLevelName(type));

  const auto score = ScoreOf(level);
  SetCard("CurrentLevel", level);
  SetInfoBasedOnUnlocked(score.has_value());
  SetInfoBasedOnCleared(score.value_or(save::LevelScore()));
  LoadPrevAndNextLevels(level);
}

void LevelCards::SetCard(std::string_view name, rules::LevelId level) const {
  const Color tint = ScoreOf(level) ? kWhite : kLockedTint;
  const auto card = Child<Image>(name);
  const auto picture = card->Child<Image>("Picture");
  picture->SetSprite(WorldSprite(level.world, "BGLevels"));
  picture->SetColor(tint);
  card->SetColor(tint);
}

void LevelCards::SetInfoBasedOnUnlocked(bool unlocked) const {
  Child("LevelLock")->SetShown(!unlocked);
  for (const char* part : {"LevelEmblem", "StarSockets", "ScoreFrame", "LeaderboardsButton", "SkipTicketsButton"}) {
    Child(part)->SetShown(unlocked);
  }
}

void LevelCards::SetInfoBasedOnCleared(const save::LevelScore& score) const {
  const bool cleared = score.IsCleared();
  const auto scoreText = Child<Text>("LevelScore");
  scoreText->SetText(GameManagerScript::NumericFormat(score.score));
  scoreText->SetShown(cleared);
  Child("NoScore")->SetShown(!cleared);
  Child("ClearedLevel")->SetShown(cleared);
  ShowFirstChildren(Child("LevelStars"), score.stars);

  const auto medal = Child<Image>("LevelMedal");
  medal->SetShown(cleared && score.medals > 0);
  if (score.medals > 0) medal->SetSprite(LevelsSprite("Medal", score.medals));

  const bool skippable = score.stars == rules::kMaxStars;
  const auto skip = Child<Button>("SkipTicketsButton");
  skip->SetInteractable(skippable);
  skip->Child("Icon")->SetShown(skippable);
  skip->Child("Lock")->SetShown(!skippable);
  skip->Child<Text>("Label")->SetText(skippable ? "skip" : "locked");
}

void LevelCards::LoadPrevAndNextLevels(rules::LevelId level) const {
  SetCard("PreviousLevel", NeighbourInAct(level, -1));
  SetCard("NextLevel", NeighbourInAct(level, 1));
}

}  // namespace brisquel

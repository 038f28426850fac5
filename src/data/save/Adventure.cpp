/*
 * Keeps the adventure's results as JSON: one object per world, with scores by difficulty code and
 * level, and one object with the star counts of all worlds. What is open is not saved apart: an
 * entry's presence in the scores opens it, so the open counts are object sizes. A write loads the
 * whole object, sets one entry and saves it back.
 */
#include "data/save/Adventure.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "rules/Worlds.h"

namespace brisquel::save {

namespace {

using rules::DifficultyCode;

// With nothing saved the object is empty, so a locked world counts 0 open difficulties.
Json ObjectOrEmpty(std::string_view key) {
  return GameSaveManager::LoadJson(key, Json::Object());
}

Json Levels(int world, int difficulty) {
  return ObjectOrEmpty(keys::kWorldScores(world)).Find(DifficultyCode(difficulty)).value_or(Json::Object());
}

}  // namespace

int OpenDifficulties(int world) {
  return ObjectOrEmpty(keys::kWorldScores(world)).Size();
}

bool IsWorldOpen(int world) {
  return OpenDifficulties(world) > 0;
}

int OpenLevels(int world, int difficulty) {
  return Levels(world, difficulty).Size();
}

std::optional<LevelScore> FindScore(int world, int difficulty, int level) {
  const std::optional<Json> entry = Levels(world, difficulty).Find(std::to_string(level));
  if (!entry) return std::nullopt;
  return LevelScore{(*entry)["stars"].Int(), (*entry)["score"].Int(), (*entry)["medals"].Int()};
}

// Replaces the entry as given, without comparing it with the saved one. The star counts stay as
// they are; AddStars raises those.
void SaveScore(int world, int difficulty, int level, const LevelScore& score) {
  const Json entry = Json::Object({{"stars", std::to_string(score.stars)},
                                   {"score", std::to_string(score.score)},
                                   {"medals", std::to_string(score.medals)}});
  Json scores = ObjectOrEmpty(keys::kWorldScores(world));
  scores.Set({DifficultyCode(difficulty), std::to_string(level)}, entry);
  GameSaveManager::SaveJson(keys::kWorldScores(world), scores);
}

int Stars(int world, int difficulty) {
  const std::optional<Json> ofWorld = ObjectOrEmpty(keys::kWorldsStars).Find(std::to_string(world));
  return ofWorld ? ofWorld->Find(DifficultyCode(difficulty)).value_or(0).Int() : 0;
}

int TotalStars() {
  return GameSaveManager::LoadValueFromFile(keys::kTotalStars, 0);
}

void AddStars(int world, int difficulty, int stars) {
  Json worlds = ObjectOrEmpty(keys::kWorldsStars);
  // The counts are kept as text: 12 stars and 2 more are saved as "14".
  worlds.Set({std::to_string(world), DifficultyCode(difficulty)}, std::to_string(Stars(world, difficulty) + stars));
  GameSaveManager::SaveJson(keys::kWorldsStars, worlds);
  // The total is a key of its own, so it has to grow by the same amount as the world's count.
  GameSaveManager::AddToKey(keys::kTotalStars, stars);
}

}  // namespace brisquel::save

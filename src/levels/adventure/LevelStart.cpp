/*
 * Takes the player into a level in two requests: one brings the saved energy into line with the
 * server's, the other starts the level and loads its scene. The start leaves its data in the save
 * and in the game manager's selection, from which SelectedLevel and WasCleared read it back. Each
 * request finishes by running the caller's callback after the save has been changed.
 */
#include "levels/adventure/LevelStart.h"

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Adventure.h"
#include "data/save/Energy.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "rules/GameplayLevelsManager.h"
#include "rules/LevelRewards.h"
#include "rules/Worlds.h"

namespace brisquel {

namespace {

constexpr char kEnergyPath[] = "/api/energy/energyRechargeCooldown.php?pValue=";
constexpr char kStartPath[] = "/api/adventure/startAdventurePlay.php?pValue=";
// Index of the tank in the energy reply. A reply of three parts or fewer has none, and the saved
// tank then stays as it was.
constexpr int kTankPart = 3;

int64_t Now() {
  return ToUnixSeconds(Clock::Now());
}

// The server's own figure, kept apart from the saved energy. It is 0 until the first sync, so
// ServerHasEnergy says no before then.
struct LastEnergySync {
  int serverEnergy = 0;
};

void Select(rules::LevelId level) {
  GameManagerScript& game = GameManagerScript::Instance();
  game._world = level.world;
  // Levels and acts count from 1, hence the shift by one. Were an act 10 levels long, level 10
  // would give 9 / 10 + 1 = 1 and level 11 would give 2.
  game._act = (level.level - 1) / rules::kLevelsPerAct + 1;
  game._level = level.level;
  game._difficulty = static_cast<Difficulties>(level.difficulty);
  game._levelType = rules::GameplayLevelsManager::GetTypeLevel(level.world, level.level);
}

// A boost lasts for one start: it is switched off as the step moves on, so a further start leaves
// the step alone until the boost is active again.
void AdvancePopsLuck() {
  Json luck = GameSaveManager::LoadJson(keys::kPopsLuck);
  if (luck["boostActive"].Text() != kYes) return;
  luck.Set("boostActive", kNo);
  luck.Set("luckStep", std::to_string(rules::NextLuckStep(luck["luckStep"].Int())));
  GameSaveManager::SaveJson(keys::kPopsLuck, luck);
}

void SaveStart(rules::LevelId level, const Reply& reply) {
  // Taken before the level is played, as the win itself will change the score. The level must
  // already have a score entry, since value() is called without a test.
  const bool cleared = save::FindScore(level.world, level.difficulty, level.level).value().IsCleared();
  // SaveWin reads this code back to hand out the lunchbox.
  GameSaveManager::SaveKeyToFile(keys::kLevelLunchbox, reply[0]);
  GameSaveManager::SaveKeyToFile(keys::kLevelPops, reply[1]);
  GameSaveManager::SaveKeyToFile(keys::kLevelCleared, cleared ? "True" : "False");
  save::SaveEnergy(rules::AddEnergy(save::LoadEnergy(), -1, Now()));
  AdvancePopsLuck();
}

}  // namespace

void LevelStart::SyncEnergy(EndCallback onSynced) {
  NetworkManager::ServerRequest(kEnergyPath, {}, ReplyCallback(onSynced, [onSynced](const Reply& reply) {
                                  rules::Energy energy = save::LoadEnergy();
                                  energy.value = Shared<LastEnergySync>().serverEnergy = reply.IntAt(1);
                                  energy.lastRefresh = ParseLong(reply[2]);
                                  // The meter's countdown leaves its stamp behind, so only the server can tell what has
                                  // spilled over.
                                  if (reply.Size() > kTankPart) energy.tank = reply.IntAt(kTankPart);
                                  // Saved before the callback runs, because callers such as
                                  // CheckEnergyCallback read the energy from the save.
                                  save::SaveEnergy(energy);
                                  GameSaveManager::SyncFile();
                                  onSynced();
                                }));
}

bool LevelStart::ServerHasEnergy() {
  return Shared<LastEnergySync>().serverEnergy > 0;
}

void LevelStart::Request(rules::LevelId level, EndCallback onStarted) {
  const Fields fields{level.world, level.level, rules::DifficultyCode(level.difficulty)};
  NetworkManager::ServerRequest(kStartPath, fields, ReplyCallback(onStarted, [level, onStarted](const Reply& reply) {
                                  // The save and the selection have to be complete before
                                  // LoadScene, as they are what describes the level to the new
                                  // scene.
                                  SaveStart(level, reply);
                                  Select(level);
                                  onStarted();
                                  GameSaveManager::SyncFile();
                                  GameManagerScript::LoadScene(kScene);
                                }));
}

rules::LevelId LevelStart::SelectedLevel() {
  const GameManagerScript& game = GameManagerScript::Instance();
  return {game._world, static_cast<int>(game._difficulty), game._level};
}

bool LevelStart::WasCleared() {
  // SaveStart writes "True" or "False", so the case is levelled first. A missing key counts as not
  // cleared.
  return ToLower(GameSaveManager::LoadValueFromFile(keys::kLevelCleared, "false")) == "true";
}

}  // namespace brisquel

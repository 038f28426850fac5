#include "core/save/GameSaveManager.h"

#include <climits>

#include "core/alerts/AlertPopupManager.h"
#include "core/game/GameManagerScript.h"
#include "core/game/MainCanvas.h"
#include "core/save/DamagedStores.h"
#include "data/save/JsonKeys.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueFile.h"

namespace brisquel {
namespace {

constexpr char kDiskFullNotice[] = "The disk is full: progress could not be saved";

struct Stores {
  KeyValueFile _saveDataFile{Engine::DataFolder() / "Save.data", Shared<Disk>(), keys::HoldsJson};
  KeyValueFile _assetBundlesVersionsFile{GameManagerScript::GetAssetBundlesPath() / "ab_versions.data"};
  KeyValueFile _dialoguesFile{Engine::DataFolder() / "dialogues_en.data"};
};

// A sync that failed before the first screen, which tells it.
struct Untold {
  bool diskFull = false;
};

KeyValueFile& Main() {
  return Shared<Stores>()._saveDataFile;
}

bool HasValue(std::string_view key) {
  const std::string* value = Main().Find(key);
  return value && !value->empty();
}

// A full disk ends no action of the game: what it applied stays in memory, and the next sync that finds room writes
// it, since the store is still unsynced.
// Each failed sync is told, unless the last telling is still on the screen.
void TellDiskFull() {
  if (!Node::Find(kMainCanvasName)) {
    Shared<Untold>().diskFull = true;
    return;
  }
  if (!AlertPopupManager::ShowsTextAlert(kDiskFullNotice)) AlertPopupManager::ShowActiveTextAlert(kDiskFullNotice);
}

void Sync(KeyValueFile& store) {
  try {
    store.Sync();
  } catch (const DiskFull& full) {
    Log::Warning(full.what());
    TellDiskFull();
  }
}

// A value found damaged as it is read is mended there, and told as at the opening.
void TellMends() {
  if (KeyValueFile::HasRecoveries()) DamagedStores::ReportAndTell();
}

// A damaged number that the backup could not give back reads as the default, as an absent one does.
int ReadInt(KeyValueFile& store, std::string_view key, int defaultValue) {
  const auto number = store.GetInt(key);
  TellMends();
  return number.value_or(defaultValue);
}

}  // namespace

void GameSaveManager::Open() {
  Shared<Stores>();
}

std::string GameSaveManager::TakeUntoldNotice() {
  return std::exchange(Shared<Untold>().diskFull, false) ? kDiskFullNotice : "";
}

std::string GameSaveManager::LoadValueFromFile(std::string_view key, std::string_view defaultValue) {
  return Main().Get(key, defaultValue);
}
int GameSaveManager::LoadValueFromFile(std::string_view key, int defaultValue) {
  return ReadInt(Main(), key, defaultValue);
}

std::string GameSaveManager::LoadValueFromFile(std::string_view key) {
  if (const std::string* value = Main().Find(key)) return *value;
  throw Error("nothing is saved under \"{}\"", key);
}

std::string GameSaveManager::LoadLocalizedString(std::string_view key, std::string_view defaultValue) {
  return Main().Get(key, defaultValue);
}
bool GameSaveManager::HasKey(std::string_view key) {
  return Main().Find(key) != nullptr;
}
std::vector<std::string> GameSaveManager::Keys() {
  return Main().Keys();
}

void GameSaveManager::SaveKeyToFile(std::string_view key, std::string_view value) {
  Main().Set(key, value);
}
void GameSaveManager::SaveKeyToFile(std::string_view key, int value) {
  Main().Set(key, std::to_string(value));
}

void GameSaveManager::SaveKeyToFileAndSync(std::string_view key, std::string_view value) {
  Main().Set(key, value);
  SyncFile();
}

void GameSaveManager::SaveKeyToFileAndSync(std::string_view key, int value) {
  SaveKeyToFileAndSync(key, std::to_string(value));
}

void GameSaveManager::SaveLocalizedString(std::string_view key, std::string_view value, bool sync) {
  Main().Set(key, value);
  if (sync) SyncFile();
}

void GameSaveManager::DeleteKey(std::string_view key, bool sync) {
  Main().Remove(key);
  if (sync) SyncFile();
}

void GameSaveManager::SyncFile() {
  Sync(Main());
}
void GameSaveManager::DeleteSaveFile() {
  Main().DeleteFile();
}

Json GameSaveManager::LoadJson(std::string_view key) {
  try {
    Json json = Main().GetJson(key);
    TellMends();
    return json;
  } catch (const Error&) {
    TellMends();
    throw;
  }
}
Json GameSaveManager::LoadJson(std::string_view key, const Json& defaultValue) {
  return HasValue(key) ? LoadJson(key) : defaultValue;
}
void GameSaveManager::SaveJson(std::string_view key, const Json& value) {
  Main().Set(key, value.Dump());
}

// An empty text is the absent date that the game writes; any other text that reads as no date is damaged, and a damaged
// one that the backup could not give back reads as absent.
std::optional<Date> GameSaveManager::LoadDate(std::string_view key) {
  if (!HasValue(key)) return std::nullopt;
  const auto date = Main().GetDate(key);
  TellMends();
  return date;
}

Date GameSaveManager::LoadDate(std::string_view key, Date defaultValue) {
  return LoadDate(key).value_or(defaultValue);
}
void GameSaveManager::SaveDate(std::string_view key, Date value) {
  Main().Set(key, FormatDate(value));
}

bool GameSaveManager::LoadFlag(std::string_view key, bool defaultValue) {
  return HasValue(key) ? LoadValueFromFile(key) == "Y" : defaultValue;
}
void GameSaveManager::SaveFlag(std::string_view key, bool value) {
  Main().Set(key, value ? "Y" : "N");
}

int GameSaveManager::AddToKey(std::string_view key, int amount, int defaultValue) {
  const int64_t exact = int64_t{LoadValueFromFile(key, defaultValue)} + amount;
  const int sum = static_cast<int>(std::clamp<int64_t>(exact, INT_MIN, INT_MAX));
  SaveKeyToFile(key, sum);
  return sum;
}

void GameSaveManager::SaveDialogue(std::string_view key, std::string_view value) {
  Shared<Stores>()._dialoguesFile.Set(key, value);
}
std::string GameSaveManager::LoadDialogue(std::string_view key, std::string_view defaultValue) {
  return Shared<Stores>()._dialoguesFile.Get(key, defaultValue);
}
void GameSaveManager::SyncDialogues() {
  Sync(Shared<Stores>()._dialoguesFile);
}

void GameSaveManager::SaveAssetBundleVersion(std::string_view key, std::string_view value, bool sync) {
  Shared<Stores>()._assetBundlesVersionsFile.Set(key, value);
  if (sync) SyncAssetBundles();
}

void GameSaveManager::SaveAssetBundleVersion(std::string_view key, int value, bool sync) {
  SaveAssetBundleVersion(key, std::to_string(value), sync);
}
int GameSaveManager::LoadAssetBundleVersion(std::string_view key, int defaultValue) {
  return ReadInt(Shared<Stores>()._assetBundlesVersionsFile, key, defaultValue);
}
void GameSaveManager::SyncAssetBundles() {
  Sync(Shared<Stores>()._assetBundlesVersionsFile);
}

}  // namespace brisquel

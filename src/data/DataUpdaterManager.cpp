/*
 * Turns the server's version list into work for the importers. Load fetches the rows,
 * SetServerVersions sorts them into four groups by type, and Changed drops the entries whose
 * stored version equals the listed one. What remains goes to the table importer or the bundle
 * download. No version is stored here, so an entry counts as changed until the save holds the
 * listed number.
 */
#include "data/DataUpdaterManager.h"

#include "core/account/PlayerAuthenticationManager.h"
#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/import/BundleDownload.h"
#include "data/import/TablesImporterController.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "platform/Platform.h"

namespace brisquel {
namespace {

constexpr char kVersionList[] = "version";
constexpr char kApp[] = "APP";
constexpr char kInfo[] = "INFO";
constexpr char kPlayer[] = "PLAYER";
constexpr char kFile[] = "FILE";
// Of a bundle's row only.
constexpr char kFileSize[] = "FileSize";

// Bundles and tables keep their versions in different places. The default is 0, so an entry listed
// as version 0 and not yet stored counts as unchanged.
int StoredVersion(std::string_view type, const std::string& name) {
  if (type == kFile) return GameSaveManager::LoadAssetBundleVersion(name, 0);
  return GameSaveManager::LoadValueFromFile(keys::kVersion(name), 0);
}

}  // namespace

DataUpdaterManager& DataUpdaterManager::Instance() {
  return Shared<DataUpdaterManager>();
}

void DataUpdaterManager::Load(ImportCallback callback) {
  Platform::GetDevice().KeepScreenAwake(true);
  const ReplyCallback onReply(callback, [this, callback](const Reply& response) {
    // The groups are filled before the callback hears true, since it may ask for the changes at
    // once.
    SetServerVersions(response.JsonAt(0));
    callback(true);
  });
  NetworkManager::ImportTable(TablesImporterController::kInfoTablePath, kVersionList, onReply, false,
                              EndCallback(callback, [callback] { callback(false); }));
}

void DataUpdaterManager::SetServerVersions(const Json& rows) {
  // Starting from four empty groups drops the rows of an earlier list, and lets a type without
  // rows read as empty rather than as not loaded.
  _serverVersions = {{kApp, {}}, {kInfo, {}}, {kPlayer, {}}, {kFile, {}}};
  for (const Json& row : rows.Items()) {
    const auto group = _serverVersions.find(row["VersionType"].Text());
    if (group == _serverVersions.end()) throw Error("unknown type in the version row {}", row.Dump());
    // A size that is absent or negative becomes 0, which the bundle download takes as unknown. The
    // clamp has to precede the unsigned cast, which would turn -1 into an enormous size.
    const int64_t bytes = std::max<int64_t>(row.Find(kFileSize).value_or(Json(0)).Long(), 0);
    group->second.push_back(
        {row["VersionCode"].Text(), row["VersionNumber"].Int(), static_cast<std::uintmax_t>(bytes)});
  }
}

bool DataUpdaterManager::CheckNewAPKVersionCodeAvailability() const {
  if (Listed(kApp).empty()) throw Error("the version list names no application version");
  // The first APP row decides, and equal is not newer: with 12 installed, a listed 12 gives false
  // and 13 gives true.
  return Listed(kApp).front().version > PlayerAuthenticationManager::versionCode;
}

bool DataUpdaterManager::CheckDataUpdatesAvailability() const {
  return !Changed(kInfo).empty() || !Changed(kPlayer).empty() || !Changed(kFile).empty();
}

void DataUpdaterManager::CheckInfoDataUpdates(ImportCallback callback, ImportProgress progress) const {
  TablesImporterController::ImportInfoDataTables(Changed(kInfo), std::move(callback), progress);
}

void DataUpdaterManager::CheckPlayerDataUpdates(ImportCallback callback, ImportProgress progress, bool forceUpdate,
                                                bool showConnecting) const {
  // A forced update takes the whole list, including tables whose stored version already matches.
  TablesImporterController::ImportPlayerDataTables(forceUpdate ? Listed(kPlayer) : Changed(kPlayer),
                                                   std::move(callback), progress, showConnecting);
}

void DataUpdaterManager::CheckAssetBundlesUpdates(BundlesCallback callback, ImportProgress progress) const {
  DownloadAssetBundles(Changed(kFile), std::move(callback), progress);
}

void DataUpdaterManager::ImportDailyLogin(ImportCallback callback) const {
  // Named directly, because Changed would drop the table while its version stands still. This also
  // needs no version list.
  TablesImporterController::ImportInfoDataTables({{.name = "dailylogin", .version = 1}}, std::move(callback));
}

const std::vector<ImportEntry>& DataUpdaterManager::Listed(const char* type) const {
  // The map is empty only until the first list arrives, as SetServerVersions puts all four groups
  // in place.
  if (_serverVersions.empty()) throw Error("the version list has not been loaded");
  return _serverVersions.at(type);
}

// A version lower than the stored one is a change too.
std::vector<ImportEntry> DataUpdaterManager::Changed(const char* type) const {
  // Works on a copy, so that the full list remains for a forced player import. With 5 stored, a
  // listed 5 is dropped and a listed 4 stays.
  std::vector<ImportEntry> changed = Listed(type);
  std::erase_if(changed, [type](const ImportEntry& entry) { return entry.version == StoredVersion(type, entry.name); });
  return changed;
}

}  // namespace brisquel

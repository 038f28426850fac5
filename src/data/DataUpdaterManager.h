#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/import/BundleDownload.h"
#include "data/import/Import.h"
#include "engine/base/Json.h"

namespace brisquel {

// Compares the server's versions of tables and bundles with the stored ones, and fetches what differs.
// Load comes first, and one step runs at a time. A step with nothing to fetch calls back true at once.
class DataUpdaterManager {
 public:
  // It needs no node.
  static DataUpdaterManager& Instance();

  // Fetches the version list, and keeps the screen awake from here on.
  void Load(ImportCallback callback);
  // Takes the rows of a version list.
  void SetServerVersions(const Json& rows);

  bool CheckNewAPKVersionCodeAvailability() const;
  bool CheckDataUpdatesAvailability() const;

  // The progress is {bar, text}, or {} for none.
  void CheckInfoDataUpdates(ImportCallback callback, ImportProgress progress) const;
  void CheckPlayerDataUpdates(ImportCallback callback, ImportProgress progress, bool forceUpdate,
                              bool showConnecting) const;
  void CheckAssetBundlesUpdates(BundlesCallback callback, ImportProgress progress) const;
  // This table changes with the day, though its version does not.
  void ImportDailyLogin(ImportCallback callback) const;

 private:
  const std::vector<ImportEntry>& Listed(const char* type) const;
  std::vector<ImportEntry> Changed(const char* type) const;

  std::map<std::string, std::vector<ImportEntry>> _serverVersions;
};

}  // namespace brisquel

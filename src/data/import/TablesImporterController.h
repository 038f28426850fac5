#pragma once

#include <vector>

#include "data/import/Import.h"

namespace brisquel {

// Fetches tables one after another. Each table's version is stored once its keys are on disk, so an import that is cut
// short resumes with the rest. A table that the server refuses ends the import with false.
class TablesImporterController {
 public:
  static constexpr char kInfoTablePath[] = "/api/importTables/import.php?pValue=";
  static constexpr char kPlayerTablePath[] = "/api/importTables/importByUser.php?pValue=";

  static void ImportInfoDataTables(std::vector<ImportEntry> tablesToImport, ImportCallback endImportCallback,
                                   ImportProgress progress = {});
  static void ImportPlayerDataTables(std::vector<ImportEntry> tablesToImport, ImportCallback endImportCallback,
                                     ImportProgress progress, bool showConnecting);
};

}  // namespace brisquel

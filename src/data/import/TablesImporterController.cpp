/*
 * Imports tables as a chain in which one reply stores its rows and version and then sends the next
 * request. The two public methods differ in the request they send and the function that stores the
 * rows; both pack these into a TableImport and hand it to Start. The end callback gets true after
 * the last table, or false from a request's failure callback, which leaves the remaining tables
 * unasked.
 */
#include "data/import/TablesImporterController.h"

#include "core/link/NetworkManager.h"
#include "core/save/GameSaveManager.h"
#include "data/PlayerDataSave.h"
#include "data/save/SaveKeys.h"

namespace brisquel {
namespace {

// What one import needs from its first request to its last. The replies share it as const, so the
// index is the one thing that changes along the chain.
struct TableImport {
  std::vector<ImportEntry> tables;
  std::function<void(const std::string& table, ReplyCallback onReply)> request;
  void (*store)(std::string_view table, const Json& json);
  ImportProgress progress;
  ImportCallback onEnd;
};

// Each reply sends the next request itself, so that a table does not cost a frame.
void ImportFrom(size_t index, const std::shared_ptr<const TableImport>& chain) {
  // Also the way out for an empty list, which ends with true without any request.
  if (index == chain->tables.size()) return chain->onEnd(true);
  chain->request(chain->tables[index].name, ReplyCallback(chain->onEnd, [index, chain](const Reply& response) {
                   const ImportEntry& table = chain->tables[index];
                   chain->store(table.name, response.JsonAt(0));
                   GameSaveManager::SaveKeyToFileAndSync(keys::kVersion(table.name), table.version);
                   // The table at index is stored by now, so index + 1 are done: after the first
                   // of four the bar shows 25%.
                   chain->progress.Show(index + 1, chain->tables.size());
                   ImportFrom(index + 1, chain);
                 }));
}

void Start(TableImport chain) {
  // Show divides by the total, so an empty list has to skip it.
  if (!chain.tables.empty()) chain.progress.Show(0, chain.tables.size());
  ImportFrom(0, std::make_shared<const TableImport>(std::move(chain)));
}

}  // namespace

void TablesImporterController::ImportInfoDataTables(std::vector<ImportEntry> tablesToImport,
                                                    ImportCallback endImportCallback, ImportProgress progress) {
  const auto request = [endImportCallback](const std::string& table, ReplyCallback onReply) {
    NetworkManager::ImportTable(kInfoTablePath, table, std::move(onReply), false,
                                EndCallback(endImportCallback, [endImportCallback] { endImportCallback(false); }));
  };
  Start({std::move(tablesToImport), request, PlayerDataSave::FormatAndSaveInfoData, progress, endImportCallback});
}

void TablesImporterController::ImportPlayerDataTables(std::vector<ImportEntry> tablesToImport,
                                                      ImportCallback endImportCallback, ImportProgress progress,
                                                      bool showConnecting) {
  const auto request = [endImportCallback, showConnecting](const std::string& table, ReplyCallback onReply) {
    // ServerRequest's failure callback takes the reply, unlike the one for ImportTable; its
    // content is dropped, as the caller learns only that the import failed.
    const ReplyCallback onImportFailed(endImportCallback,
                                       [endImportCallback](const Reply&) { endImportCallback(false); });
    NetworkManager::ServerRequest(kPlayerTablePath, {table}, std::move(onReply), onImportFailed, showConnecting);
  };
  Start({std::move(tablesToImport), request, PlayerDataSave::FormatAndSavePlayerData, progress, endImportCallback});
}

}  // namespace brisquel

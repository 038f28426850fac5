/*
 * Starts the core services over a temporary folder and fills the save with tables written in the
 * test itself. Restart() replaces the engine but keeps the folder, the clock and the settings.
 */
#include "data/DataTest.h"

#include "core/CoreComponents.h"
#include "core/CoreServices.h"
#include "core/link/NetworkManager.h"
#include "data/PlayerDataSave.h"
#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/storage/Disk.h"
#include "platform/desktop/DesktopPlatform.h"
#include "server/ServerOptions.h"

namespace brisquel {

DataTest::~DataTest() {
  // A test that expects an error must take it out of `_errors` before it ends.
  EXPECT_THAT(_errors, testing::IsEmpty());
}

void DataTest::Restart() {
  // The old engine is destroyed before the new one is built. The clock reads `_now` at each call,
  // so a test can move time without a restart.
  _engine.emplace(EngineOptions{.dataFolder = _folder.Path(),
                                .shippedBundleFolders = {server::ProgramFolder() / "content" / "shipped"},
                                .clock = [this] { return _now.load(); }});
  Log::Listen([this](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) _errors.push_back(entry.message);
  });
  NetworkManager::ObserveExceptions([this](const std::string& message) { _errors.push_back(message); });
  Shared<Disk>().SetFlushing(false);
  InstallDesktopPlatform();
  RegisterCoreComponents(Shared<ComponentRegistry>());
  StartCoreServices(_settings);
}

std::string DataTest::Quoted(std::string text) {
  std::ranges::replace(text, '\'', '"');
  return text;
}

void DataTest::Import(const std::string& table, const std::string& columns, const std::string& rows) {
  Json json = Json::Array();
  for (const Json& cells : Json::Parse(Quoted("[" + rows + "]")).Items()) {
    Json row = Json::Object();
    // The row grows by one with each column, so its size is the index of the next cell.
    for (const std::string_view column : Words(columns)) row.Set(column, cells.At(row.Size()));
    json.Append(row);
  }
  if (table.starts_with("player_")) return PlayerDataSave::FormatAndSavePlayerData(table, json);
  PlayerDataSave::FormatAndSaveInfoData(table, json);
}

}  // namespace brisquel

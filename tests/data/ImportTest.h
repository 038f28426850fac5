#pragma once

#include <map>

#include "data/DataTest.h"
#include "data/DataUpdaterManager.h"
#include "server/Server.h"

namespace brisquel {

// A new guest, signed in to the real server with the real tables and the two bundles "one" and "two".
class ImportTest : public DataTest {
 protected:
  ImportTest();
  ~ImportTest() override;

  // Restarts the server and the game, and signs in as `_guestId`, or as a new guest when that is empty.
  void Launch();
  void PublishBundle(const std::string& name, const std::string& bytes) const;
  void EditTable(const std::string& name, const std::string& from, const std::string& to) const;

  // Each gives what its step called back, or nothing when it never did.
  std::optional<bool> Run(const std::function<void(ImportCallback)>& step);
  std::optional<bool> Load();
  std::optional<bool> ImportInfo();
  std::optional<bool> ImportPlayer(bool force = false);
  std::optional<bool> ImportBundles();
  bool ImportAll();
  // In place of Load. The rows are written as [code, type, number].
  static void ListVersions(const std::string& rows);

  static DataUpdaterManager& Updater() { return DataUpdaterManager::Instance(); }
  static std::map<std::string, std::string> WholeSave();
  static std::string Installed(const std::string& file);
  std::filesystem::path Media() const { return _serverFolder.Path() / "bundles"; }

  TemporaryFolder _serverFolder;
  server::ServerOptions _options;
  std::optional<server::Server> _server;
  std::string _guestId;
  std::string _jwt;
  ImportProgress _progress;
  // Since the last step began: the address of each request, and the progress text as it was sent.
  std::vector<std::string> _requests;
  std::vector<std::string> _percents;
  // A request whose address ends so loses its reply.
  std::optional<std::string> _lostFile;
  // How the last download of bundles ended.
  std::optional<BundlesDownloaded> _bundlesDownloaded;
};

}  // namespace brisquel

/*
 * Runs a server inside the test and leads a client through its import steps, one frame at a time.
 * The constructor gives the server its own copy of the tables and two small bundles, and Launch()
 * then starts the server, points the client's settings at it and signs in as a guest. A hook on
 * the HTTP client notes each request with the progress text of that moment, and can lose the reply
 * for a chosen file. Run() turns the callback of an import step into a return value, and the other
 * steps are built on it.
 */
#include "data/ImportTest.h"

#include <fstream>

#include "core/game/GameManagerScript.h"
#include "core/link/NetworkManager.h"
#include "engine/base/Digest.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"
#include "engine/storage/Disk.h"
#include "support/TestServerOptions.h"

namespace brisquel {

ImportTest::ImportTest() : _options(TestServerOptions(_serverFolder.Path())) {
  // Copied before `tablesFolder` is pointed at the copy, so that EditTable changes the test's
  // tables and not the shared ones.
  std::filesystem::copy(_options.tablesFolder / "", _serverFolder.Path() / "tables",
                        std::filesystem::copy_options::recursive);
  _options.tablesFolder = _serverFolder.Path() / "tables";
  _options.bundlesFolder = Media();
  // Server and client read the same clock.
  _options.clock = [this] { return _now.load(); };
  std::filesystem::create_directory(Media());
  PublishBundle("one", "first");
  PublishBundle("two", "second");
  Launch();
}

ImportTest::~ImportTest() {
  // The engine belongs to a base class and would otherwise outlive this class's members, which the
  // request hook and the server's client still use.
  _engine.reset();
}

void ImportTest::Launch() {
  // The client goes before the server it talks to is replaced.
  _engine.reset();
  const server::ClientSettings& server = _server.emplace(_options).Settings();
  // Must be filled before Restart(), which starts the services with these addresses and keys.
  _settings = {server.backendUrl, server.mediaUrl, server.cipherKey, server.pinnedKey};
  Restart();

  Node::Create("MainCanvas");
  _progress = {Node::Create("Bar")->Add<Image>(), Node::Create("Percent")->Add<Text>()};
  Http::SetPace(Http::Pace::Lockstep);
  // Set up again at each launch, after the new engine has started.
  Http::SetFaults([this](const std::string& url) {
    _requests.push_back(url);
    _percents.push_back(_progress.downloadProgressText->GetText());
    return _lostFile && url.ends_with(*_lostFile) ? Http::Fault::ReplyLost : Http::Fault::None;
  });
  const ReplyCallback signedIn(kNoScreen, [this](const Reply& reply) {
    _jwt = reply[1];
    NetworkManager::SaveJwt(_jwt);
    // The fourth field is there only in some replies. Without it the known id stays, so later
    // launches sign in as the same guest.
    if (reply.Size() > 3) _guestId = reply[3];
  });
  NetworkManager::UserGuestSignIn(_guestId, signedIn,
                                  EndCallback(kNoScreen, [] { ADD_FAILURE() << "the sign-in failed"; }));
  // The frame in which the sign-in is answered, so a test begins signed in.
  _engine->Step();
}

void ImportTest::PublishBundle(const std::string& name, const std::string& bytes) const {
  std::ofstream(Media() / name) << bytes;
  std::ofstream(Media() / (name + ".manifest")) << "hash: " << Sha256Hex(bytes) << "\n";
}

void ImportTest::EditTable(const std::string& name, const std::string& from, const std::string& to) const {
  const auto file = _options.tablesFolder / (name + ".json");
  const std::string text = Shared<Disk>().Read(file).value();
  // Splitting at `from` and joining with `to` replaces every occurrence. A text that does not
  // occur leaves the table as it was.
  std::ofstream(file) << Join(Split(text, from), to);
}

std::optional<bool> ImportTest::Run(const std::function<void(ImportCallback)>& step) {
  _requests.clear();
  _percents.clear();
  // Shared with the callback, which may still be called after this function has returned. Empty
  // means that it was not called.
  const auto result = std::make_shared<std::optional<bool>>();
  step(ImportCallback(kNoScreen, [result](bool succeeded) {
    EXPECT_FALSE(result->has_value()) << "called back twice";
    *result = succeeded;
  }));
  // One frame is enough for a whole step, since no request waits for the next.
  _engine->Step();
  return *result;
}

std::optional<bool> ImportTest::Load() {
  return Run([](ImportCallback done) { Updater().Load(done); });
}

std::optional<bool> ImportTest::ImportInfo() {
  return Run([this](ImportCallback done) { Updater().CheckInfoDataUpdates(done, _progress); });
}

std::optional<bool> ImportTest::ImportPlayer(bool force) {
  return Run([&](ImportCallback done) { Updater().CheckPlayerDataUpdates(done, _progress, force, false); });
}

std::optional<bool> ImportTest::ImportBundles() {
  return Run([this](ImportCallback done) {
    const BundlesCallback ended(done, [this, done](BundlesDownloaded downloaded) {
      _bundlesDownloaded = downloaded;
      // The callers want a yes or no; a test that needs the reason or the room reads
      // `_bundlesDownloaded`.
      done(downloaded.end == BundlesDownloaded::End::Done);
    });
    Updater().CheckAssetBundlesUpdates(ended, _progress);
  });
}

bool ImportTest::ImportAll() {
  // An empty result is not equal to true, so a step that did not call back stops the chain just as
  // a failed one does.
  return Load() == true && ImportInfo() == true && ImportPlayer() == true && ImportBundles() == true;
}

void ImportTest::ListVersions(const std::string& rows) {
  Json list = Json::Array();
  for (const Json& row : Json::Parse(Quoted("[" + rows + "]")).Items()) {
    // Takes the place of the list that Load() would fetch. A row is code, type and number, and the
    // number may be given as text.
    list.Append(Json::Object({{"VersionCode", row.At(0)}, {"VersionType", row.At(1)}, {"VersionNumber", row.At(2)}}));
  }
  Updater().SetServerVersions(list);
}

std::map<std::string, std::string> ImportTest::WholeSave() {
  std::map<std::string, std::string> save;
  for (const std::string& key : GameSaveManager::Keys()) save[key] = Saved(key);
  return save;
}

std::string ImportTest::Installed(const std::string& file) {
  // A file that is not installed gives kAbsent, which a test can tell from an empty file.
  return Shared<Disk>().Read(GameManagerScript::GetAssetBundlesPath() / file).value_or(kAbsent);
}

}  // namespace brisquel

/*
 * Reads an installation's settings from a file and, for a game without a backend, starts a server
 * inside this process and points the settings at it. Launch decides between the two by whether
 * backendUrl is empty. Failures leave as exceptions, whose text Main prints.
 */
#include "app/Installation.h"

#include <fstream>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "platform/desktop/LocalIssuer.h"

namespace brisquel {
namespace {

// Less than this, and the server's database cannot even open its journal.
constexpr std::uintmax_t kLeastRoom = 1 << 20;

// When the free space cannot be read this answers yes, so that StartLocalServer rethrows the
// original error instead of blaming the disk. With 500,000 bytes available it answers no, since
// the limit is 1,048,576.
bool HasRoom(const std::filesystem::path& folder) {
  std::error_code unknown;
  const auto space = std::filesystem::space(folder, unknown);
  return unknown || space.available >= kLeastRoom;
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& file) {
  std::ostringstream text;
  // A file that cannot be opened adds no text and throws nothing here, so reporting it is left to
  // the check below.
  text << std::ifstream(file).rdbuf();
  const auto json = Json::TryParse(text.str());
  if (!json || !json->IsObject()) throw Error("cannot read the settings in {}", file.string());

  const auto read = [&json](std::string_view name) { return json->Find(name).value_or(Json()).Text(); };
  // A missing webClientId keeps the default from Settings, "local", while the other members fall
  // back on an empty Json.
  Settings settings{.backendUrl = read("backendUrl"),
                    .mediaUrl = read("mediaUrl"),
                    .cipherKey = read("cipherKey"),
                    .pinnedKey = read("pinnedKey"),
                    .webClientId = json->Find("webClientId").value_or(Settings().webClientId).Text(),
                    .storePage = read("storePage")};
  for (const auto& [name, address] : json->Find("links").value_or(Json::Object()).Members()) {
    settings.links[name] = address.Text();
  }
  const bool isComplete = !settings.mediaUrl.empty() && !settings.cipherKey.empty() && !settings.pinnedKey.empty();
  // The other three may be missing only while backendUrl is empty, because StartLocalServer then
  // supplies all four. A file with backendUrl and mediaUrl but no pinnedKey is refused.
  if (!settings.backendUrl.empty() && !isComplete) {
    throw Error("{}: a backendUrl needs mediaUrl, cipherKey and pinnedKey too", file.string());
  }
  return settings;
}

std::unique_ptr<server::Server> StartLocalServer(const std::filesystem::path& gameDataFolder,
                                                 server::ServerOptions options, Settings& settings) {
  options.dataFolder = gameDataFolder / "Server";
  // Both sides take the audience from one setting: StartCoreServices configures the account
  // sign-in with webClientId too.
  options.audience = settings.webClientId;

  std::unique_ptr<server::Server> local;
  try {
    options.issuerPublicKeyPem = LocalIssuer(gameDataFolder).PublicKeyPem();
    local = std::make_unique<server::Server>(std::move(options));
  } catch (const std::exception&) {
    // The database's own words for this are no help to a player, nor are those of the key's first write.
    if (HasRoom(gameDataFolder)) throw;
    throw Error("the disk is full: the game has no room for its data in {}. Free some and start again",
                gameDataFolder.string());
  }
  // Written only once the server exists, so a failed start leaves the caller's settings untouched.
  settings.backendUrl = local->Settings().backendUrl;
  settings.mediaUrl = local->Settings().mediaUrl;
  settings.cipherKey = local->Settings().cipherKey;
  settings.pinnedKey = local->Settings().pinnedKey;
  return local;
}

}  // namespace brisquel

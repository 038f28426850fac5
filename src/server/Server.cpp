/*
 * Wires the backend to two listeners and derives from them what a game needs to connect. HTTPS
 * requests go to Backend::Answer, while plain HTTP requests look up bundle files and pass through
 * the intercept when one is set. Both callbacks hold the server's this pointer, and Start writes
 * the ports actually bound back into the options, which the settings and later restarts rely on.
 * The player and maintenance methods go straight to the backend, past both listeners.
 */
#include "server/Server.h"

#include <fmt/format.h>

#include "server/Backend.h"
#include "server/Refusal.h"
#include "server/auth/Certificate.h"
#include "server/auth/Secrets.h"
#include "server/data/Bundles.h"
#include "server/data/Files.h"
#include "server/http/Listener.h"

namespace brisquel::server {
namespace {

constexpr std::string_view kMediaPath = "/media/";

// A bundle is sent from its file in pieces, so that a download holds one piece of it in memory, however many there are.
Response ServeMedia(const std::filesystem::path& folder, std::string_view path) {
  // A path outside the prefix and a name that OpenBundleFile gives no file for end alike, as not
  // found.
  auto file = path.starts_with(kMediaPath) ? OpenBundleFile(folder, path.substr(kMediaPath.size())) : nullptr;
  if (!file) return {Response::kNotFound};
  return {.status = Response::kOk, .file = std::move(file)};
}

// A test's intercept stands before the bundles too; whatever it refuses is not found.
Response InterceptMedia(const ServerOptions& options, std::string_view path) {
  if (!options.intercept) return ServeMedia(options.bundlesFolder, path);
  try {
    // With an intercept the reply is a string, so ReadAll loads the whole bundle into memory
    // instead of sending it in pieces.
    return {Response::kOk, options.intercept(path, [&] {
              Response served = ServeMedia(options.bundlesFolder, path);
              if (served.status != Response::kOk) throw Refusal(rules::error_code::kRefused, "not found");
              return served.file->ReadAll();
            })};
  } catch (const Refusal&) {
    return {Response::kNotFound};
  }
}

}  // namespace

Server::Server(ServerOptions options) : _options(std::move(options)) {
  const Secrets secrets = LoadSecrets(_options.secretsFolder.empty() ? _options.dataFolder : _options.secretsFolder);
  _certificatePem = secrets.certificatePem;
  _backend = std::make_unique<Backend>(_options, secrets);
  // Must run before the settings are built: with port 0 the real number is known only once the
  // listener is bound.
  Start();
  _settings = {.backendUrl = fmt::format("https://{}:{}", _options.host, _options.port),
               .mediaUrl = fmt::format("http://{}:{}{}", _options.host, _options.mediaPort, kMediaPath),
               .cipherKey = secrets.cipherKey,
               .pinnedKey = Certificate(_certificatePem).Pin()};
}

// Defined here because the header only forward-declares Backend and Listener. Members die in
// reverse order, so both listeners go before the backend that their callbacks use.
Server::~Server() = default;

void Server::Start() {
  if (_api && _media) return;
  const Certificate certificate(_certificatePem);
  // Each port has slots of its own, so that downloads and requests never wait for each other.
  const ConnectionLimits limits{static_cast<size_t>(_options.maxConnections),
                                static_cast<size_t>(_options.connectionsPerAddress), _options.idleSeconds,
                                _options.sendSeconds};
  ConnectionLimits mediaLimits = limits;
  mediaLimits.repliesGiveWay = true;
  _api = std::make_unique<Listener>(
      _options.host, _options.port, &certificate,
      [this](auto path, auto payload, auto id, auto client) { return _backend->Answer(path, payload, id, client); },
      limits);
  // Keeps the bound port, so that a Start after Stop asks for the same number even if the option
  // began as 0.
  _options.port = _api->Port();
  _media = std::make_unique<Listener>(
      _options.host, _options.mediaPort, nullptr,
      [this](auto path, auto, auto, auto) { return InterceptMedia(_options, path); }, mediaLimits);
  _options.mediaPort = _media->Port();
}

void Server::Stop() {
  _api.reset();
  _media.reset();
}

void Server::SetMaintenance(bool on) {
  _backend->SetMaintenance(on);
}

std::string Server::MakeGuest() {
  return _backend->MakeGuest();
}

PlayerState Server::ReadPlayer(const std::string& guestId) {
  return _backend->ReadPlayer(guestId);
}

void Server::EditPlayer(const std::string& guestId, const std::function<void(Player&)>& edit) {
  _backend->EditPlayer(guestId, edit);
}

}  // namespace brisquel::server

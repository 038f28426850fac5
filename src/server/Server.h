#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/ServerOptions.h"

namespace brisquel::server {

class Backend;
class Listener;
class Player;
struct PlayerState;

// What a game needs to reach a server.
struct ClientSettings {
  std::string backendUrl;  // "https://host:port"
  std::string mediaUrl;    // "http://host:port/media/"
  std::string cipherKey;
  std::string pinnedKey;  // The DER form of the RSA public key, in upper-case hexadecimal.
};

// The companion server: the backend over HTTPS and the bundles over HTTP, on threads of its own.
class Server {
 public:
  // Listens from here on. Throws when a folder, a table or a port cannot be used.
  explicit Server(ServerOptions options);
  ~Server();

  const ClientSettings& Settings() const { return _settings; }

  // Closes the ports and every open connection. Start opens the same ports again.
  void Stop();
  void Start();

  void SetMaintenance(bool on);

  // For the driver and for tests: no request reaches these. The last two need "server/player/Player.h".
  std::string MakeGuest();  // Returns the guest id.
  PlayerState ReadPlayer(const std::string& guestId);
  void EditPlayer(const std::string& guestId, const std::function<void(Player&)>& edit);

 private:
  ServerOptions _options;
  ClientSettings _settings;
  std::string _certificatePem;
  std::unique_ptr<Backend> _backend;
  std::unique_ptr<Listener> _api;
  std::unique_ptr<Listener> _media;
};

}  // namespace brisquel::server

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brisquel::server {

// The folder of the running program, where the build also puts the tables and the bundles.
std::filesystem::path ProgramFolder();
double SystemTime();

struct ServerOptions {
  std::filesystem::path dataFolder;
  // The data folder when empty. Making the RSA key is slow, so tests share one folder.
  std::filesystem::path secretsFolder;
  std::filesystem::path tablesFolder = ProgramFolder() / "tables";
  std::filesystem::path bundlesFolder = ProgramFolder() / "content" / "bundles";

  std::string host = "127.0.0.1";
  int port = 0;  // 0 takes any free port.
  int mediaPort = 0;

  // Unix seconds with their fraction, which a request takes as the whole second under way. Called from the server's
  // threads.
  std::function<double()> clock = SystemTime;
  std::optional<uint64_t> seed;  // For rewards only, never for secrets or ids.

  // Account sign-in takes ES256 ID tokens of this issuer and audience, and is refused without a key.
  std::string issuerPublicKeyPem;
  std::string audience;

  int64_t tokenLifetimeSeconds = 3600;
  // For tests: stands between each request and its endpoint. It may throw a Refusal, or change the reply.
  std::function<std::string(std::string_view path, const std::function<std::string()>& serve)> intercept;
  int appVersion = 40;          // A game with a lower version sends its player to the store.
  bool grantsFreeGoods = true;  // Embers packs, classic skins and bundles, for which nothing is paid.
  bool durable = true;          // False skips fsync.

  // The connections of each port. One that sends nothing for idleSeconds is closed. When all are taken, newcomers
  // wait in turn while one idle for a while gives way, and so does an address's own when it holds its share.
  int maxConnections = 256;
  int connectionsPerAddress = 64;
  int idleSeconds = 5;
  // A reply goes on for as long as its peer takes some of it within so many seconds, however slowly: a slow link's
  // own resend timer or a reader's pause can stand for many seconds. On the bundle port, the slots' share by address
  // bounds what readers that barely take anything may hold.
  int sendSeconds = 60;
  // New guests that one address may make: a burst of so many, then one in each 1/n of an hour. 0 sets no limit.
  int newGuestsPerHour = 60;
};

}  // namespace brisquel::server

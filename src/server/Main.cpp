/*
 * Reads the command line into the server's options, starts the server and waits for a signal to
 * stop. The allocator is set up first, then the options are parsed, the limit on open files is
 * raised, and the server runs until SIGINT or SIGTERM. Once it listens, it writes a settings file
 * with which the game can find it. An exception on the way is printed and ends the process with a
 * failure code.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "server/OpenFiles.h"
#include "server/Server.h"
#include "server/data/Files.h"

namespace {

using namespace brisquel::server;

constexpr int kDefaultPort = 8470;
// One below the last port, 65535, because the bundles are served on the port after this one.
constexpr int kHighestPort = 65534;
constexpr int kMostConnections = 4096;  // Each has a thread.
// Else each thread may take an allocation arena of its own, 64 MB of address space each: 10 GB under 256 downloads.
constexpr int kAllocationArenas = 4;

void WriteClientSettings(const ClientSettings& settings, const std::filesystem::path& file) {
  const nlohmann::ordered_json json{{"backendUrl", settings.backendUrl},
                                    {"mediaUrl", settings.mediaUrl},
                                    {"cipherKey", settings.cipherKey},
                                    {"pinnedKey", settings.pinnedKey}};
  // Written at each start over the file of the last one, since the addresses may differ between
  // runs.
  WritePrivateFile(file, json.dump(2) + "\n", IfPresent::kReplace);
}

void RaiseOpenFilesOrSaySo(int connections) {
  const size_t needed = OpenFilesNeeded(connections);
  const size_t limit = RaiseOpenFiles(needed);
  // Too low a limit brings a warning only, and the server still starts.
  if (limit >= needed) return;
  fmt::print(stderr,
             "brisquel-server: only {} files may be open at once, fewer than the {} that {} connections a port need: "
             "raise the hard limit (ulimit -Hn) or give fewer --connections\n",
             limit, needed, connections);
}

void ServeUntilInterrupted(const ServerOptions& options, bool maintenance) {
  // Blocked before the server's threads exist, so that they inherit the mask.
  sigset_t interrupts;
  // A blocked signal stays pending until sigwait takes it. Unblocked, its default action would end
  // the process at once, without the server's destructor.
  sigemptyset(&interrupts);
  sigaddset(&interrupts, SIGINT);
  sigaddset(&interrupts, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interrupts, nullptr);

  Server server(options);
  server.SetMaintenance(maintenance);
  const auto settingsFile = options.dataFolder / "client-settings.json";
  // The settings come from the running server, not from the options: with port 0 the options name
  // no real port.
  WriteClientSettings(server.Settings(), settingsFile);
  // The game is started from its own folder, as its README says.
  fmt::print("Listening on {}. Play with: ./run --settings {}\n", server.Settings().backendUrl,
             std::filesystem::absolute(settingsFile).string());
  // Output to a pipe or file is buffered, and the wait below would hold the line back until the
  // end.
  std::fflush(stdout);

  int received = 0;
  // A signal that came during the start is still pending and ends the wait at once. On return the
  // server is destroyed.
  sigwait(&interrupts, &received);
}

}  // namespace

int main(int argc, char** argv) {
  // Done before the server starts its threads, so that the cap holds when they first allocate.
  mallopt(M_ARENA_MAX, kAllocationArenas);
  ServerOptions options{.port = kDefaultPort};
  std::filesystem::path issuerKeyFile;
  bool maintenance = false;

  CLI::App app("The companion server of Brisquel.");
  // Options take these defaults when they are added, so this has to come before them; the help
  // then shows each default value.
  app.option_defaults()->always_capture_default();
  app.add_option("--data-dir", options.dataFolder, "Folder of the players, the secrets and client-settings.json")
      ->required();
  app.add_option("--host", options.host, "Address to listen on");
  app.add_option("--port", options.port, "Port of the backend; bundles are served on the next. 0 takes free ports")
      ->check(CLI::Range(0, kHighestPort));
  app.add_option("--tables", options.tablesFolder, "Folder of the static tables");
  app.add_option("--bundles", options.bundlesFolder, "Folder of the built bundles");
  auto* audience = app.add_option("--audience", options.audience, "Audience that ID tokens must name");
  // A key without an audience is refused while parsing.
  app.add_option("--issuer-key", issuerKeyFile, "PEM public key that signs ID tokens; without it only guests sign in")
      ->check(CLI::ExistingFile)
      ->needs(audience);
  app.add_option("--token-lifetime", options.tokenLifetimeSeconds, "Seconds until a sign-in token expires")
      ->check(CLI::PositiveNumber);
  app.add_option("--app-version", options.appVersion, "Version of the newest game");
  app.add_option("--connections", options.maxConnections, "Connections served at once on each port")
      ->check(CLI::Range(1, kMostConnections));
  app.add_option("--connections-per-address", options.connectionsPerAddress,
                 "Share of the connections that one address, or IPv6 /64, may hold or wait for")
      ->check(CLI::Range(1, kMostConnections));
  app.add_option("--idle-seconds", options.idleSeconds, "Seconds before a connection that sends nothing is closed")
      ->check(CLI::PositiveNumber);
  app.add_option("--send-seconds", options.sendSeconds,
                 "Seconds that a reply waits for its peer to take any of it, or on the bundle port to answer while "
                 "paused, before it is closed")
      ->check(CLI::PositiveNumber);
  app.add_option("--new-guests-per-hour", options.newGuestsPerHour,
                 "New guests that one address may make in an hour; 0 sets no limit")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--maintenance", maintenance, "Answer every request with the maintenance code");
  app.add_flag_callback(
      "--no-free-goods", [&] { options.grantsFreeGoods = false; }, "Refuse Embers packs, classic skins and bundles");
  // On a parse error, or after printing the help, the macro returns from main with CLI11's exit
  // code.
  CLI11_PARSE(app, argc, argv);

  try {
    // Port 8470 puts the bundles on 8471. With 0 the media port keeps its default from the
    // options.
    if (options.port != 0) options.mediaPort = options.port + 1;
    // A file that yields no content throws here, and the handler below reports it.
    if (!issuerKeyFile.empty()) options.issuerPublicKeyPem = ReadFile(issuerKeyFile).value();
    // Comes before the server is built, so that its connections find the raised limit.
    RaiseOpenFilesOrSaySo(options.maxConnections);
    ServeUntilInterrupted(options, maintenance);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brisquel-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

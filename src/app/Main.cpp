/*
 * Parses the command line, builds the game's options and plays until the window is closed. A
 * std::exception on the way becomes a line on stderr and a failing exit code.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/Installation.h"
#include "app/Launch.h"
#include "platform/desktop/DesktopPlatform.h"

namespace brisquel {
namespace {

void Play(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile) {
  // Without a settings file backendUrl stays empty, which makes Launch start a local server.
  const GameOptions options{.dataFolder = dataFolder,
                            .settings = settingsFile.empty() ? Settings() : ReadSettings(settingsFile),
                            .seed = std::random_device()(),
                            .usesDesktop = true};
  // The temporary Launch lives until Play returns, and the data folder's lock and any local server
  // live with it.
  Launch(options, {.title = "Brisquel"}).Play();
}

}  // namespace
}  // namespace brisquel

int main(int argc, char** argv) {
  CLI::App app("Brisquel: tap the pops before they fall.");
  std::string dataFolder;
  std::string settingsFile;
  app.add_option("--data-dir", dataFolder, "Where saves and downloads are kept (default: $XDG_DATA_HOME/brisquel)");
  app.add_option("--settings", settingsFile, "A JSON file of settings; with a backendUrl, no server of its own runs");
  // Returns from main by itself on a parse error, and also after printing the help text.
  CLI11_PARSE(app, argc, argv);

  try {
    brisquel::Play(dataFolder.empty() ? brisquel::DefaultDataFolder() : std::filesystem::absolute(dataFolder),
                   settingsFile);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brisquel: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

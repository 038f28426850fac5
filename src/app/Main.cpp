#include <random>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/Installation.h"
#include "engine/RunLoop.h"
#include "engine/render/Sprite.h"
#include "engine/render/window/Window.h"
#include "engine/storage/DataFolderLock.h"
#include "platform/desktop/DesktopPlatform.h"

namespace brisquel {
namespace {

void Play(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile) {
  const DataFolderLock lock(dataFolder);
  Settings settings = settingsFile.empty() ? Settings() : ReadSettings(settingsFile);
  const auto localServer = settings.backendUrl.empty() ? StartLocalServer(dataFolder, {}, settings) : nullptr;

  Game game({.dataFolder = dataFolder, .settings = settings, .seed = std::random_device()(), .usesDesktop = true});
  Window window({.title = "Brisquel"});
  window.SetIcon(Assets::Get<Sprite>("intro", "WindowIcon"));
  RunLoop(game, window);
}

}  // namespace
}  // namespace brisquel

int main(int argc, char** argv) {
  CLI::App app("Brisquel: tap the pops before they fall.");
  std::string dataFolder;
  std::string settingsFile;
  app.add_option("--data-dir", dataFolder, "Where saves and downloads are kept (default: $XDG_DATA_HOME/brisquel)");
  app.add_option("--settings", settingsFile, "A JSON file of settings; with a backendUrl, no server of its own runs");
  CLI11_PARSE(app, argc, argv);

  try {
    brisquel::Play(dataFolder.empty() ? brisquel::DefaultDataFolder() : std::filesystem::absolute(dataFolder),
                   settingsFile);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brisquel: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

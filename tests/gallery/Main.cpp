/*
 * Starts the kit gallery in a window, or with "--check" checks its content and returns the result
 * without creating an engine or a window. Both ways use the same registration, so the check knows
 * the same components as the running gallery.
 */
#include <CLI/CLI.hpp>

#include "app/AppComponents.h"
#include "checker/ContentCheck.h"
#include "engine/RunLoop.h"
#include "engine/base/Shared.h"
#include "engine/render/window/Window.h"
#include "engine/scene/Scenes.h"
#include "gallery/Gallery.h"

int main(int argc, char** argv) {
  using namespace brisquel;
  CLI::App app("Shows every widget of the kit.");
  bool check = false;
  app.add_flag("--check", check, "Only check the gallery's content");
  CLI11_PARSE(app, argc, argv);
  // The kit comes with the gallery, and some of it calls the game's components.
  const auto registerAll = [](ComponentRegistry& registry) {
    RegisterGameComponents(registry);
    Gallery::Register(registry);
  };
  if (check) return CheckContent(Gallery::PackedContent(), registerAll);

  Engine engine({.shippedBundleFolders = {Gallery::PackedContent() / "shipped"}});
  // Comes before the scene is loaded, since the scene's content names these components.
  registerAll(Shared<ComponentRegistry>());
  Window window({.title = "Kit gallery"});
  Scenes::Load("Gallery");
  RunLoop(engine, window);
}

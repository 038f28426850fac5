#pragma once

#include <filesystem>

#include "core/Settings.h"
#include "engine/Engine.h"

namespace brisquel {

struct GameOptions {
  std::filesystem::path dataFolder;
  Settings settings;
  Clock::Source clock = Clock::SystemSource;
  uint64_t seed = 0;
  // Whether it may reach the person's desktop: the sound device and the browser.
  bool usesDesktop = false;
};

// One run of the game, from a cold start: the engine with the game's services on it, about to show the first scene.
class Game : public Engine {
 public:
  explicit Game(const GameOptions& options);

  static std::filesystem::path PackedContent();
};

}  // namespace brisquel

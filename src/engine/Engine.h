#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Time.h"

namespace brisquel {

// Where the running program is, and the build has put its content.
std::filesystem::path ProgramFolder();

struct EngineOptions {
  // Where saves, preferences, logs and downloads live.
  std::filesystem::path dataFolder;
  std::vector<std::filesystem::path> shippedBundleFolders;
  Clock::Source clock = Clock::SystemSource;
  uint64_t seed = 0;
};

// The life of one game. There is one at a time; destroying it resets all process-wide state.
class Engine {
 public:
  static constexpr char kVersion[] = "1.0";

  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Advances everything by one frame. It draws nothing.
  void Step(float seconds = kFrameSeconds);

  static const std::filesystem::path& DataFolder();
  // Asks whoever runs the loop to end it after this frame.
  static void Quit();
  static bool IsQuitting();
};

}  // namespace brisquel

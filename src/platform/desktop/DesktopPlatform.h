#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace brisquel {

struct DesktopOptions {
  // Off in tests: an address is then only noted in the activity log.
  bool opensBrowser = false;
  std::string analyticsPrivacyUrl;
};

// Fills Platform with the desktop form of every service. The engine must be running.
void InstallDesktopPlatform(const DesktopOptions& options = {});
void RegisterPlatformComponents(ComponentRegistry& registry);

// "$XDG_DATA_HOME/brisquel"
std::filesystem::path DefaultDataFolder();

}  // namespace brisquel

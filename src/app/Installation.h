#pragma once

#include <filesystem>
#include <memory>

#include "core/Settings.h"
#include "server/Server.h"

namespace brisquel {

// Reads a JSON object with any of the members of Settings. Throws, naming the file, when it cannot.
Settings ReadSettings(const std::filesystem::path& file);

// Starts the companion server in this process, trusting the accounts of the game in that data folder.
// Fills in the settings that lead to it. On a disk with no room left, it throws in the game's own words.
std::unique_ptr<server::Server> StartLocalServer(const std::filesystem::path& gameDataFolder,
                                                 server::ServerOptions options, Settings& settings);

}  // namespace brisquel

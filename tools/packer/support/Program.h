#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brisquel::packer {

// Runs a program in the folder, without a shell, and returns what it printed. Throws that text when it fails.
std::string RunProgram(const std::filesystem::path& folder, std::vector<std::string> command);

}  // namespace brisquel::packer

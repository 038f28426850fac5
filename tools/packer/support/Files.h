#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel::packer {

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Both lists are sorted, and empty for a folder that does not exist.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder);
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension);

// Relative to the working folder when inside it, so that every checkout packs the same bytes.
std::string DisplayName(const std::filesystem::path& path);

// Creates an empty folder whose name begins with the given one.
std::filesystem::path CreateUniqueFolder(const std::filesystem::path& prefix);

}  // namespace brisquel::packer

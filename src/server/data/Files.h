#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel::server {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class IfPresent { kKeep, kReplace };

// The file appears whole or not at all, readable by its owner only.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes, IfPresent ifPresent);

}  // namespace brisquel::server

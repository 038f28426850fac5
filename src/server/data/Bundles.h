#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brisquel::server {

// The version of each bundle in the folder, following the hash in its manifest.
std::map<std::string, int> BundleVersions(const std::filesystem::path& folder);

// The bytes of "<bundle>" or "<bundle>.manifest", named in any case. None for any other name.
std::optional<std::string> ReadBundleFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace brisquel::server

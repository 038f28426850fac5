#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brisquel::server {

class FilePieces;

// The version of each bundle in the folder, following the hash in its manifest.
std::map<std::string, int> BundleVersions(const std::filesystem::path& folder);
// The bytes of a bundle and its manifest, which the game needs room for on its disk; 0 for a file that is not there.
std::uintmax_t BundleBytes(const std::filesystem::path& folder, const std::string& bundle);

// The file "<bundle>" or "<bundle>.manifest", named in any case, to be read in pieces. None for any other name.
std::shared_ptr<const FilePieces> OpenBundleFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace brisquel::server

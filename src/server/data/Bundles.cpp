/*
 * Finds bundles in a folder through their manifests and opens bundle files by name. Listing and
 * opening share one name check, so the same spelling rule holds for both. File access goes through
 * FilePieces and ReadFile, and versions come from ContentVersion.
 */
#include "server/data/Bundles.h"

#include <algorithm>
#include <cctype>

#include "rules/wire/Wire.h"
#include "server/data/Digest.h"
#include "server/data/Files.h"

namespace brisquel::server {
namespace {

constexpr char kManifestExtension[] = ".manifest";
constexpr char kHashLabel[] = "hash: ";

bool IsBundleName(std::string_view name) {
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == name.npos;
}

std::optional<int> VersionIn(const std::string& manifest) {
  for (const std::string& line : rules::SplitFields(manifest, "\n")) {
    // The whole first hash line is digested, label included, so other changes to the manifest
    // leave the version alone.
    if (line.starts_with(kHashLabel)) return ContentVersion(line);
  }
  return std::nullopt;
}

}  // namespace

std::map<std::string, int> BundleVersions(const std::filesystem::path& folder) {
  std::map<std::string, int> versions;
  // With an error code, a folder that cannot be opened gives an empty map instead of throwing.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
    const std::string name = entry.path().stem();
    if (entry.path().extension() != kManifestExtension || !IsBundleName(name)) continue;
    if (const auto version = VersionIn(ReadFile(entry).value_or(""))) versions[name] = *version;
  }
  return versions;
}

std::uintmax_t BundleBytes(const std::filesystem::path& folder, const std::string& bundle) {
  std::uintmax_t bytes = 0;
  for (const std::string& file : {bundle, bundle + kManifestExtension}) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(folder / file, missing);
    if (!missing) bytes += size;
  }
  return bytes;
}

std::shared_ptr<const FilePieces> OpenBundleFile(const std::filesystem::path& folder, std::string_view name) {
  std::string file(name);
  std::ranges::transform(file, file.begin(), [](unsigned char c) { return std::tolower(c); });
  // For "UI_Main.manifest" only "ui_main" is checked. The check admits neither dots nor slashes,
  // so the path stays directly inside the folder.
  const size_t bundleLength = file.ends_with(kManifestExtension) ? file.rfind('.') : file.size();
  if (!IsBundleName(file.substr(0, bundleLength))) return nullptr;
  return FilePieces::Open(folder / file);
}

}  // namespace brisquel::server

#pragma once

#include <any>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel {

class Archive;
class Props;

// Finds assets by bundle and name, opening bundles on first use. Bundle names are matched without case.
// An asset type is a cheap value with a `kAssetKind`, the tag of its element, and a constructor from that element.
class Assets {
 public:
  // Searched in the order added. Bundles of a downloaded folder may be unloaded; shipped ones stay.
  static void AddShippedFolder(std::filesystem::path folder);
  static void AddDownloadFolder(std::filesystem::path folder);

  // Throws when the bundle or the asset is missing.
  template <class T>
  static T Get(std::string_view bundle, std::string_view name) {
    const auto make = [](const Props& entry) { return std::any(T(entry)); };
    return std::any_cast<T>(Cached(bundle, T::kAssetKind, name, make));
  }
  // Throws only when the bundle is missing.
  template <class T>
  static bool Has(std::string_view bundle, std::string_view name) {
    return HasEntry(bundle, T::kAssetKind, name);
  }
  static bool HasEntry(std::string_view bundle, std::string_view kind, std::string_view name);

  // Throws on a name that is not plain and on a missing or damaged file; a failure is not remembered.
  static const Archive& Load(std::string_view bundle);
  static bool IsLoaded(std::string_view bundle);
  // Loaded, or there to be loaded.
  static bool Exists(std::string_view bundle);
  // Assets already taken stay usable.
  static void Unload(std::string_view bundle);
  static void UnloadDownloaded();

 private:
  static const std::any& Cached(std::string_view bundle, std::string_view kind, std::string_view name,
                                std::any (*make)(const Props&));
};

}  // namespace brisquel

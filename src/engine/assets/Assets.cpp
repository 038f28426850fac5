/*
 * Keeps the opened bundles and the assets made from them in one shared Library. A request passes
 * through Open, which finds the bundle or loads it from the first folder that has it; Cached then
 * builds the asset on first use and returns the stored value after that. Folders must be added
 * before the bundles in them are asked for.
 */
#include "engine/assets/Assets.h"

#include <map>

#include "engine/assets/Archive.h"
#include "engine/assets/Props.h"
#include "engine/base/Error.h"
#include "engine/base/Shared.h"
#include "engine/base/Strings.h"

namespace brisquel {
namespace {

struct Folder {
  std::filesystem::path path;
  bool shipped;
};

struct Bundle {
  std::shared_ptr<Archive> archive;
  bool shipped;
  // The kind is only a view and must outlive the bundle, as a kAssetKind constant does; the name
  // is owned.
  std::map<std::pair<std::string_view, std::string>, std::any> assets;
};

struct Library {
  std::vector<Folder> folders;
  // Entries of a std::map stay where they are when others are added, so a Bundle reference
  // survives the opening of further bundles.
  std::map<std::string, Bundle> bundles;
};

// The first folder that holds a bundle of that plain name.
const Folder* FolderOf(const std::string& name) {
  for (const Folder& folder : Shared<Library>().folders) {
    std::error_code unreadable;
    // With the error code, a folder that cannot be read counts as not having the bundle instead of
    // throwing.
    if (std::filesystem::exists(folder.path / name, unreadable)) return &folder;
  }
  return nullptr;
}

Bundle& Open(std::string_view requested) {
  auto& library = Shared<Library>();
  // Bundles are stored and looked up on disk in lower case, so "Menu" and "menu" share one entry
  // and the file must be named "menu".
  const std::string name = ToLower(requested);
  if (const auto loaded = library.bundles.find(name); loaded != library.bundles.end()) return loaded->second;

  // The name is joined to a folder path below, so it has to pass this check first.
  if (!IsPlainName(name)) throw Error("\"{}\" is not a bundle name", requested);
  const Folder* folder = FolderOf(name);
  if (!folder) throw Error("bundle \"{}\" is missing", name);
  // The archive is opened before the map is touched, so a failure leaves no half-made entry
  // behind.
  Bundle bundle{std::make_shared<Archive>(name, folder->path / name), folder->shipped};
  return library.bundles[name] = std::move(bundle);
}

}  // namespace

void Assets::AddShippedFolder(std::filesystem::path folder) {
  Shared<Library>().folders.push_back({std::move(folder), true});
}

void Assets::AddDownloadFolder(std::filesystem::path folder) {
  Shared<Library>().folders.push_back({std::move(folder), false});
}

bool Assets::HasEntry(std::string_view bundle, std::string_view kind, std::string_view name) {
  return Load(bundle).Entry(kind, name).has_value();
}

const Archive& Assets::Load(std::string_view bundle) {
  return *Open(bundle).archive;
}
bool Assets::IsLoaded(std::string_view bundle) {
  return Shared<Library>().bundles.contains(ToLower(bundle));
}
bool Assets::Exists(std::string_view bundle) {
  const std::string name = ToLower(bundle);
  return Shared<Library>().bundles.contains(name) || (IsPlainName(name) && FolderOf(name));
}
void Assets::Unload(std::string_view bundle) {
  // Drops the cached assets and the library's share of the archive; Props taken from it keep the
  // archive itself open.
  Shared<Library>().bundles.erase(ToLower(bundle));
}

void Assets::UnloadDownloaded() {
  std::erase_if(Shared<Library>().bundles, [](const auto& entry) { return !entry.second.shipped; });
}

const std::any& Assets::Cached(std::string_view bundleName, std::string_view kind, std::string_view name,
                               std::any (*make)(const Props&)) {
  Bundle& bundle = Open(bundleName);
  // This creates an empty slot if there is none. When the entry is missing or make throws, the
  // slot stays empty and the next request tries again.
  std::any& asset = bundle.assets[{kind, std::string(name)}];
  if (asset.has_value()) return asset;

  const auto entry = bundle.archive->Entry(kind, name);
  if (!entry) throw Error("bundle \"{}\" has no {} \"{}\"", bundleName, kind, name);
  // The reference stays valid only until the bundle is unloaded; Get copies the asset out at once.
  return asset = make(*entry);
}

}  // namespace brisquel

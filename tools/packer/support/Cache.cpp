/*
 * Keeps each rendering as a folder named by its key, with the facts in a file beside the rendered
 * ones. Fill builds the folder under a draft name and renames it once complete, so a folder found
 * by its key is whole.
 */
#include "packer/support/Cache.h"

#include "packer/support/Files.h"
#include "packer/support/XmlFile.h"

namespace brisquel::packer {
namespace {

namespace fs = std::filesystem;

constexpr char kFacts[] = "facts";

}  // namespace

fs::path Cache::DefaultFolder() {
  const fs::path own = "brisquel/content";
  // An empty variable counts as unset.
  if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches) return caches / own;
  if (const char* home = std::getenv("HOME"); home && *home) return home / (".cache" / own);
  return fs::temp_directory_path() / own;
}

Cache::Cache(fs::path folder) : _folder(std::move(folder)) {
  fs::create_directories(_folder);
}

bool Cache::Has(const std::string& key) const {
  return fs::exists(_folder / key);
}

void Cache::Fill(const std::string& key, const Renderer& render) const {
  if (Has(key)) return;
  // The draft lies beside its target, because a rename cannot cross file systems.
  fs::path draft = CreateUniqueFolder(_folder / "draft");
  try {
    WriteFile(draft / kFacts, ToXml({.tag = kFacts, .attributes = render(draft)}));
    fs::rename(draft, _folder / key);
  } catch (...) {
    fs::remove_all(draft);
    // The rename fails when another packer got there first, which is as good.
    if (!Has(key)) throw;
  }
}

Rendering Cache::Read(const std::string& key) const {
  Rendering rendering;
  // An unknown key gives an empty rendering, as Entries returns nothing for a missing folder.
  for (const fs::path& file : Entries(_folder / key)) {
    if (file.filename() == kFacts)
      rendering.facts = ReadXml(file).attributes;
    else
      rendering.files[file.filename()] = ReadFile(file);
  }
  return rendering;
}

}  // namespace brisquel::packer

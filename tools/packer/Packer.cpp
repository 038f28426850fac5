/*
 * Brings the output folder in line with the content tree. Pack finds the bundles, reads their
 * assets, deletes output that belongs to no bundle, and then renders and writes only the bundles
 * that changed. Rendering has to finish before writing starts, because WriteBundle takes its files
 * from the cache.
 */
#include "packer/Packer.h"

#include "packer/BundleReader.h"
#include "packer/BundleWriter.h"
#include "packer/support/ContentError.h"
#include "packer/support/Files.h"
#include "packer/support/Parallel.h"

namespace brisquel::packer {
namespace {

namespace fs = std::filesystem;

constexpr char kShipped[] = "shipped";
constexpr char kDownloaded[] = "bundles";

std::vector<Bundle> FindBundles(const Options& options, const fs::path& kit) {
  std::vector<Bundle> bundles;
  auto add = [&](const std::string& name, const fs::path& folder, const char* destination) {
    // A folder that does not exist is passed over, so a tree need not have a kit, scenes or text.
    if (!fs::is_directory(folder)) return;
    if (std::ranges::any_of(name, [](unsigned char letter) { return std::isupper(letter); }))
      throw ContentError(DisplayName(folder), "a bundle's folder must be lower case");
    // Names are unique across both destinations: "builtin/forest" and "bundles/forest" cannot
    // coexist.
    if (std::ranges::count(bundles, name, &Bundle::name) > 0)
      throw ContentError(DisplayName(folder), "there is another bundle of this name");
    bundles.push_back({.name = name, .folder = folder, .archive = options.output / destination / name});
  };
  add(kKit, kit, kShipped);
  add("scenes", options.source / "scenes", kShipped);
  add("text", options.source / "text", kShipped);
  for (const fs::path& folder : Entries(options.source / "builtin")) add(folder.filename(), folder, kShipped);
  for (const fs::path& folder : Entries(options.source / "bundles")) add(folder.filename(), folder, kDownloaded);
  return bundles;
}

size_t RenderMissing(const std::vector<const Bundle*>& bundles, const Cache& cache, unsigned jobs) {
  std::vector<const Asset*> missing;
  std::set<std::string> keys;
  for (const Bundle* bundle : bundles) {
    for (const Asset& asset : bundle->assets) {
      // The order of these tests matters. Recording the key first means that assets with equal
      // keys, even in different bundles, are rendered once and never by two threads together.
      if (asset.render && keys.insert(asset.key).second && !cache.Has(asset.key)) missing.push_back(&asset);
    }
  }
  ForEachInParallel(missing.size(), jobs, [&](size_t index) {
    const Asset& asset = *missing[index];
    Blame(asset.entry.src, [&] { cache.Fill(asset.key, asset.render); });
  });
  return missing.size();
}

// Removes every entry that is not a current archive or manifest, so nothing else can be kept in
// these folders. A bundle moved from "bundles" to "builtin" loses its old archive this way.
void RemoveStale(const std::vector<Bundle>& bundles, const fs::path& folder) {
  for (const fs::path& file : Entries(folder)) {
    auto owns = [&](const Bundle& bundle) { return file == bundle.archive || file == bundle.Manifest(); };
    if (std::ranges::none_of(bundles, owns)) fs::remove(file);
  }
}

}  // namespace

Summary Pack(const Options& options) {
  fs::path kit = options.kit.empty() ? options.source / kKit : options.kit;
  std::vector<Bundle> bundles = FindBundles(options, kit);
  ReadBundles(bundles, kit);

  // Comes after the reading, so a fault found there leaves the existing output untouched.
  for (const char* destination : {kShipped, kDownloaded}) {
    fs::create_directories(options.output / destination);
    RemoveStale(bundles, options.output / destination);
  }

  // Points into bundles, which must not grow or shrink from here on.
  std::vector<const Bundle*> changed;
  for (const Bundle& bundle : bundles) {
    if (!IsUpToDate(bundle)) changed.push_back(&bundle);
  }
  Cache cache(options.cache);
  size_t rendered = RenderMissing(changed, cache, options.jobs);
  ForEachInParallel(changed.size(), options.jobs, [&](size_t index) { WriteBundle(*changed[index], cache); });
  return {.rendered = rendered, .written = changed.size()};
}

}  // namespace brisquel::packer

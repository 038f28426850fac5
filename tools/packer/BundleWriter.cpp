/*
 * Packs a bundle into a zip archive and writes a manifest that records a hash of what went in.
 * IsUpToDate compares that record with the current assets, so an unchanged bundle can be left
 * alone. WriteBundle collects the index and the rendered files from the cache, zips them in the
 * sorted order of the map, and writes the manifest last.
 */
#include "packer/BundleWriter.h"

#include <zip.h>

#include "packer/support/Files.h"
#include "packer/support/Hash.h"
#include "packer/support/XmlFile.h"

namespace brisquel::packer {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// 1 January 1980, the first day that a zip can hold: equal content gives equal bytes.
constexpr zip_uint16_t kDosDate = (1 << 5) | 1;

std::string InputsLine(const Bundle& bundle) {
  std::string inputs;
  // The entry covers assets that exist only in the index, and the key covers those with files. The
  // order of the assets counts as well.
  for (const Asset& asset : bundle.assets) inputs += ToXml(asset.entry) + asset.key;
  return fmt::format("inputs: {}\n", Hash(inputs));
}

Files Gather(const Bundle& bundle, const Cache& cache) {
  Files files;
  Element index{.tag = "bundle", .attributes = {{"name", bundle.name}}};
  for (const Asset& asset : bundle.assets) {
    Element& entry = index.children.emplace_back(asset.entry);
    if (!asset.render) continue;
    Rendering rendering = cache.Read(asset.key);
    // What the rendering found out goes into this copy of the entry only. InputsLine reads the
    // asset's own entry and so can be worked out without the cache.
    entry.SetAll(rendering.facts);
    for (auto& [ending, bytes] : rendering.files) files[asset.stem + "." + ending] = std::move(bytes);
  }
  files["index.xml"] = ToXml(index);
  return files;
}

bool AddToZip(zip_t* zip, const std::string& name, const std::string& bytes) {
  // The zip refers to these bytes without copying them, so they must stay alive until zip_close.
  zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
  zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The zip owns the source only once the add has succeeded; before that it must be freed here.
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  bool isText = name.ends_with(".xml") || name.ends_with(".json");
  return zip_set_file_compression(zip, index, isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_dostime(zip, index, 0, kDosDate, 0) == 0;
}

void WriteZip(const fs::path& path, const Files& files) {
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!zip) throw std::runtime_error("cannot create " + path.string());
  auto add = [&](const auto& file) { return AddToZip(zip, file.first, file.second); };
  // zip_close does the actual writing and can fail too. The handle then stays open, so the reason
  // can be read before it is discarded.
  if (std::ranges::all_of(files, add) && zip_close(zip) == 0) return;
  std::string reason = zip_strerror(zip);
  zip_discard(zip);
  throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), reason));
}

}  // namespace

bool IsUpToDate(const Bundle& bundle) {
  // Relies on the inputs being the last line of the manifest, where WriteBundle puts them.
  return fs::exists(bundle.archive) && fs::exists(bundle.Manifest()) &&
         ReadFile(bundle.Manifest()).ends_with(InputsLine(bundle));
}

void WriteBundle(const Bundle& bundle, const Cache& cache) {
  // The manifest vouches for the archive, so an interrupted run must not leave the old one beside a new archive.
  fs::remove(bundle.Manifest());
  WriteZip(bundle.archive, Gather(bundle, cache));
  std::string hash = Hash(ReadFile(bundle.archive));
  WriteFile(bundle.Manifest(), fmt::format("bundle: {}\nhash: {}\n{}", bundle.name, hash, InputsLine(bundle)));
}

}  // namespace brisquel::packer

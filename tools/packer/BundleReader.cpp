/*
 * Lists what each bundle will contain, working from its source folder. A first pass reads the XML
 * declarations of all bundles into one Library, and a second turns drawings, tunes, data files and
 * declarations into assets. Templates and scenes are expanded on the spot, while an asset with
 * files gets a key and a function that makes them later.
 */
#include "packer/BundleReader.h"

#include "packer/markup/Expander.h"
#include "packer/sounds/Sounds.h"
#include "packer/sprites/SpriteFile.h"
#include "packer/support/ContentError.h"
#include "packer/support/Files.h"
#include "packer/support/Hash.h"
#include "packer/support/XmlFile.h"

namespace brisquel::packer {
namespace {

namespace fs = std::filesystem;

std::vector<Element> ReadDeclarations(const Bundle& bundle) {
  std::vector<Element> declarations;
  for (const fs::path& file : FilesBelow(bundle.folder, ".xml")) {
    Element root = ReadXml(file);
    // An "assets" root is only a wrapper, and its children are the declarations. Any other root is
    // itself a declaration.
    if (root.tag != "assets")
      declarations.push_back(std::move(root));
    else
      std::ranges::move(root.children, std::back_inserter(declarations));
  }
  for (const Element& declaration : declarations) declaration.Require("name");
  return declarations;
}

Asset CopiedFile(Element entry, const std::string& folder, const fs::path& file) {
  if (!fs::is_regular_file(file) || !file.has_extension()) throw ContentError(entry.src, "no file {}", file.string());
  std::string stem = folder + "/" + entry.Get("name");
  std::string ending = file.extension().string().substr(1);
  std::string bytes = ReadFile(file);
  entry.Set("file", stem + "." + ending);
  // The ending is part of the key because it names the file that is made: equal bytes in a .ttf
  // and an .otf must not share a cache entry. The file is called just "ttf", and packing puts the
  // stem before it, which gives the path set in "file" above. The bytes are captured, so what gets
  // written is what was hashed.
  return {entry, stem, Hash(ending + "\n" + bytes), [=](const fs::path& output) {
            WriteFile(output / ending, bytes);
            return Attributes{};
          }};
}

void AddDeclared(Bundle& bundle, const Element& declaration, const Library& library) {
  const std::string& tag = declaration.tag;
  // These exist only for markup to use through the library, and have no entry of their own in the
  // bundle.
  if (tag == "widget" || tag == "style") return;
  if (tag == "template" || tag == "scene") {
    // Neither this nor the next branch sets a render function, so these assets live in the index
    // alone.
    bundle.assets.push_back({Expand(library, bundle.name, declaration)});
  } else if (tag == "clip" || tag == "animator" || tag == "emitter") {
    bundle.assets.push_back({declaration});
  } else if (tag == "sound") {
    bundle.assets.push_back(ReadSound(library, bundle.name, declaration));
  } else if (tag == "font") {
    bundle.assets.push_back(CopiedFile(declaration, "fonts", bundle.folder / declaration.Require("file")));
  } else {
    throw ContentError(declaration.src, "unknown element <{}>", tag);
  }
}

void AddFiles(Bundle& bundle, const Drawings& parts) {
  for (const fs::path& file : FilesBelow(bundle.folder, ".svg"))
    std::ranges::move(ReadSprites(file, parts), std::back_inserter(bundle.assets));
  for (const fs::path& file : FilesBelow(bundle.folder, ".abc")) bundle.assets.push_back(ReadTune(file));
  for (const fs::path& file : FilesBelow(bundle.folder, ".json")) {
    // A JSON file has no element of its own, so one is made here and named after the file without
    // its folder. Two files called "waves.json" in different subfolders therefore clash in
    // CheckNamesAreUnique.
    Element entry{.tag = "data", .src = DisplayName(file) + ":1", .attributes = {{"name", file.stem()}}};
    bundle.assets.push_back(CopiedFile(entry, "data", file));
  }
}

// Names need to be unique only within a tag: a clip and a sound may both be "jump".
void CheckNamesAreUnique(const Bundle& bundle) {
  std::map<std::pair<std::string, std::string>, std::string> places;
  for (const Asset& asset : bundle.assets) {
    const Element& entry = asset.entry;
    // A second try_emplace leaves the first place untouched, so the error can point at both.
    auto [first, isNew] = places.try_emplace({entry.tag, entry.Get("name")}, entry.src);
    if (!isNew)
      throw ContentError(entry.src, "{} {} is already defined at {}", entry.tag, entry.Get("name"), first->second);
  }
}

}  // namespace

void ReadBundles(std::vector<Bundle>& bundles, const fs::path& kit) {
  // Any bundle may use the widgets of any other, so all are known before the first is expanded.
  std::map<std::string, std::vector<Element>> declarations;
  Library library;
  for (const Bundle& bundle : bundles) {
    declarations[bundle.name] = ReadDeclarations(bundle);
    for (const Element& declaration : declarations[bundle.name]) library.Add(bundle.name, declaration);
  }

  Drawings parts = ReadParts(kit / "parts");
  for (Bundle& bundle : bundles) {
    AddFiles(bundle, parts);
    for (const Element& declaration : declarations[bundle.name]) AddDeclared(bundle, declaration, library);
    CheckNamesAreUnique(bundle);
  }
}

}  // namespace brisquel::packer

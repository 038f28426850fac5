/*
 * Turns the symbols of an SVG file into sprite assets. Each symbol is merged with the one it
 * starts from and checked, then its drawing is composed from the file's own and the shared
 * definitions and wrapped as a complete SVG document. Nothing is drawn here: the asset carries a
 * bound call to Picture::Render and a hash of what that call depends on.
 */
#include "packer/sprites/SpriteFile.h"

#include "packer/sprites/Picture.h"
#include "packer/support/ContentError.h"
#include "packer/support/Files.h"
#include "packer/support/Hash.h"
#include "packer/support/XmlFile.h"

namespace brisquel::packer {
namespace {

constexpr double kMaxPixels = 8192;
constexpr size_t kSides = 4;

void AddDefinitions(const XmlFile& file, Drawings& drawings) {
  for (pugi::xml_node definitions : file.Root().children("defs")) {
    for (pugi::xml_node node : definitions) {
      std::string id = node.attribute("id").value();
      // ReadParts gathers several files in one map, so an id must be unique among them all. A
      // sprite file has a map of its own and may reuse a shared id.
      if (!id.empty() && !drawings.emplace(id, ToXml(node)).second)
        throw ContentError(file.Head(node).src, "#{} is defined twice", id);
    }
  }
}

// The symbol's attributes and, as its text, its markup, both on top of those of the symbol that it starts from.
Element ReadSymbol(const XmlFile& file, pugi::xml_node node, std::set<pugi::xml_node> visited = {}) {
  Element own = file.Head(node);
  if (!visited.insert(node).second) throw ContentError(own.src, "{} starts from itself", own.Get("id"));

  Element symbol{.tag = own.tag};
  // Takes data-from out, so that it is neither inherited nor met by AllowOnly.
  if (std::string from = own.Take("data-from"); !from.empty()) {
    pugi::xml_node base = file.Root().find_child_by_attribute("symbol", "id", from.c_str());
    if (!base) throw ContentError(own.src, "this file has no sprite {}", from);
    symbol = ReadSymbol(file, base, visited);
  }
  symbol.src = own.src;
  symbol.Set("id", own.Require("id"));
  // An attribute replaces the inherited one whole: a data-swap here drops the base's swaps instead
  // of adding to them.
  symbol.SetAll(own.attributes);
  for (pugi::xml_node child : node) symbol.text += ToXml(child);
  return symbol;
}

std::vector<double> ReadSlice(const Element& symbol) {
  // A single number stands for all four sides: "8" gives 8 8 8 8.
  if (Words(symbol.Get("data-slice")).size() == 1) return std::vector(kSides, symbol.Number("data-slice", 0));
  return symbol.Numbers("data-slice", kSides);
}

Picture ReadPicture(const Element& symbol, const std::string& drawing) {
  // Needed because Numbers returns zeros for a missing attribute and does not throw.
  symbol.Require("viewBox");
  std::vector<double> box = symbol.Numbers("viewBox", kSides);
  Picture picture{.width = symbol.Number("width", box[2]),
                  .height = symbol.Number("height", box[3]),
                  .density = symbol.Number("data-density", 1)};
  // The upper limit is on pixels after density: a side of 3000 passes at density 2 with 6000, but
  // not at 3 with 9000.
  if (std::min({picture.width, picture.height, picture.density}) <= 0 ||
      std::max(picture.width, picture.height) * picture.density > kMaxPixels)
    throw ContentError(symbol.src, "a sprite's sides must be 1 to {} pixels", kMaxPixels);
  picture.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                            R"(viewBox="{}" width="{}" height="{}">{}</svg>)",
                            fmt::join(box, " "), picture.width, picture.height, drawing);
  return picture;
}

Asset MakeSprite(const Element& symbol, const Picture& picture) {
  Element entry{.tag = "sprite", .src = symbol.src};
  entry.Set("name", symbol.Get("id"));
  entry.Set("size", fmt::format("{} {}", picture.width, picture.height));
  entry.Set("density", fmt::format("{}", picture.density));
  if (symbol.Has("data-slice")) entry.Set("slice", fmt::format("{}", fmt::join(ReadSlice(symbol), " ")));
  // Density is hashed by itself because the SVG text does not hold it. The slice is left out, as
  // it changes the entry but not the image. The bound call keeps its own copy of the picture.
  return {entry, "sprites/" + symbol.Get("id"),
          Hash(fmt::format("sprite {} {} {}", Picture::kVersion, picture.density, picture.svg)),
          std::bind_front(&Picture::Render, picture)};
}

}  // namespace

Drawings ReadParts(const std::filesystem::path& folder) {
  Drawings parts;
  for (const std::filesystem::path& path : FilesBelow(folder, ".svg")) AddDefinitions(XmlFile(path), parts);
  return parts;
}

std::vector<Asset> ReadSprites(const std::filesystem::path& path, const Drawings& parts) {
  XmlFile file(path);
  Drawings own;
  AddDefinitions(file, own);

  std::vector<Asset> sprites;
  for (pugi::xml_node node : file.Root().children("symbol")) {
    Element symbol = ReadSymbol(file, node);
    symbol.AllowOnly({"id", "viewBox", "width", "height", "data-swap", "data-slice", "data-density"});
    sprites.push_back(MakeSprite(symbol, ReadPicture(symbol, ComposeDrawing(symbol, own, parts))));
  }
  return sprites;
}

}  // namespace brisquel::packer

#pragma once

#include <filesystem>
#include <vector>

#include "packer/Asset.h"
#include "packer/sprites/Drawings.h"

namespace brisquel::packer {

// The definitions that the SVG files of a folder share with all others.
Drawings ReadParts(const std::filesystem::path& folder);

// One sprite for each <symbol> of an SVG file.
std::vector<Asset> ReadSprites(const std::filesystem::path& path, const Drawings& parts);

}  // namespace brisquel::packer

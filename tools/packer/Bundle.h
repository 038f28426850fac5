#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/Asset.h"

namespace brisquel::packer {

// The bundle whose widgets, styles and drawings every other may use.
inline constexpr char kKit[] = "kit";

struct Bundle {
  std::string name;
  std::filesystem::path folder;
  std::filesystem::path archive;
  std::vector<Asset> assets;

  std::filesystem::path Manifest() const { return archive.string() + ".manifest"; }
};

}  // namespace brisquel::packer

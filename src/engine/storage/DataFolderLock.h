#pragma once

#include <filesystem>

#include "engine/storage/Descriptor.h"

namespace brisquel {

// Makes the data folder if need be, and keeps other copies of the game out of it while this object lives.
class DataFolderLock {
 public:
  // Throws, with a line fit for the player, when the folder cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);

 private:
  Descriptor _file;
};

}  // namespace brisquel

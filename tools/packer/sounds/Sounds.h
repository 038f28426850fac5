#pragma once

#include <filesystem>

#include "packer/Asset.h"
#include "packer/markup/Library.h"

namespace brisquel::packer {

// An ABC file: looping music, or an effect when it has the line "%%jingle".
Asset ReadTune(const std::filesystem::path& path);

// A <sound> recipe.
Asset ReadSound(const Library& library, const std::string& bundle, const Element& declaration);

}  // namespace brisquel::packer

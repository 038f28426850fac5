#pragma once

#include "packer/Bundle.h"

namespace brisquel::packer {

// Lists the assets of each bundle from its source files. Renders nothing.
void ReadBundles(std::vector<Bundle>& bundles, const std::filesystem::path& kit);

}  // namespace brisquel::packer

#pragma once

#include <vector>

#include "data/import/Import.h"

namespace brisquel {

// Fetches each bundle and its manifest in turn, and then stores its version. Ends with false when a file keeps failing,
// and at once when a name could lead out of the bundle folder.
void DownloadAssetBundles(std::vector<ImportEntry> assetBundles, ImportCallback callback, ImportProgress progress);

}  // namespace brisquel

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/import/Import.h"

namespace brisquel {

// How a download of bundles ended.
struct BundlesDownloaded {
  enum class End { Done, Failed, DiskFull };
  End end = End::Done;
  // With DiskFull: the room that the bundles still missing need in all, in bytes, 0 where the server does not say;
  // and the room that the disk has, where it says.
  std::uintmax_t roomNeeded = 0;
  std::optional<std::uintmax_t> roomFree;
};
using BundlesCallback = ViewCallback<BundlesDownloaded>;

// Fetches each bundle and its manifest in turn, and then stores its version. Ends with Failed when a file keeps
// failing, and at once when a name could lead out of the bundle folder. Ends with DiskFull, without a second try, as
// soon as a file finds no room, and before the first request when the disk has less room than the missing bundles take.
void DownloadAssetBundles(std::vector<ImportEntry> assetBundles, BundlesCallback callback, ImportProgress progress);

}  // namespace brisquel

#include "core/save/DamagedStores.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/storage/KeyValueFile.h"

namespace brisquel {
namespace {

constexpr char kRestoredNotice[] = "Damaged game data was restored from a copy";
constexpr char kAfreshNotice[] = "Damaged game data had to be reset";

struct Notice {
  bool anyRestored = false;
  bool anyAfresh = false;
};

}  // namespace

void DamagedStores::Report() {
  for (const auto& [file, fromBackup] : KeyValueFile::TakeRecoveries()) {
    Log::Error(fmt::format("{} was damaged or missing: {}", file.filename().string(),
                           fromBackup ? "its backup took its place" : "it started afresh"));
    (fromBackup ? Shared<Notice>().anyRestored : Shared<Notice>().anyAfresh) = true;
  }
}

std::string DamagedStores::TakeNotice() {
  const Notice notice = std::exchange(Shared<Notice>(), {});
  if (notice.anyAfresh) return kAfreshNotice;
  return notice.anyRestored ? kRestoredNotice : "";
}

}  // namespace brisquel

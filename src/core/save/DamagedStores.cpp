/*
 * Takes the recoveries that KeyValueFile has gathered, logs each one and starts the refill that
 * the store calls for. Report leaves flags in a shared Notice, which TakeNotice turns into words
 * and clears. ReportAndTell does both when there is a screen to show an alert on; otherwise the
 * flags stay set for a later TakeNotice.
 */
#include "core/save/DamagedStores.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/alerts/AlertPopupManager.h"
#include "core/game/MainCanvas.h"
#include "core/save/GameSaveManager.h"
#include "data/TextSeed.h"
#include "data/save/SaveKeys.h"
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

constexpr char kMainStore[] = "Save.data";
constexpr char kDialogueStore[] = "dialogues_en.data";

// Every table then differs from the server's, so the next check downloads each again, the dropped values with them.
void ImportEveryTableAgain() {
  // Keys returns its list by value, so deleting from the store does not disturb the loop. The
  // deletions are not synced one by one; the single sync below writes them together.
  for (const std::string& key : GameSaveManager::Keys()) {
    if (key.starts_with(keys::kVersion.prefix)) GameSaveManager::DeleteKey(key);
  }
  GameSaveManager::SyncFile();
}

std::string WhatWasDone(const KeyValueFile::Recovery& recovery) {
  // Dropped values are named first, even if the recovery also used the backup.
  if (!recovery.dropped.empty()) return fmt::format("these damaged values were dropped: {}", recovery.dropped);
  return recovery.fromBackup ? "its backup took its place" : "it started afresh";
}

}  // namespace

void DamagedStores::Report() {
  // The flags add up over all recoveries, so several mended stores still give the player one
  // notice.
  for (const KeyValueFile::Recovery& recovery : KeyValueFile::TakeRecoveries()) {
    Log::Error(fmt::format("{} was damaged or missing: {}", recovery.file.filename().string(), WhatWasDone(recovery)));
    (recovery.fromBackup ? Shared<Notice>().anyRestored : Shared<Notice>().anyAfresh) = true;
    const std::filesystem::path store = recovery.file.filename();
    // Only dropped values call for this: a store that merely came from its backup keeps its
    // version keys.
    if (store == kMainStore && !recovery.dropped.empty()) ImportEveryTableAgain();
    // The dialogues ship with the game, and so can always be had again.
    if (store == kDialogueStore && !recovery.fromBackup) TextSeed::SeedDialogues();
  }
}

void DamagedStores::ReportAndTell() {
  Report();
  // A reply whose screen has gone draws nothing.
  if (LateReply::IsBeingApplied() || !Node::Find(kMainCanvasName)) return;
  // TakeNotice clears what it returns, so it must come after the check for a screen, or a notice
  // with nowhere to appear would be lost.
  if (const std::string notice = TakeNotice(); !notice.empty()) AlertPopupManager::ShowActiveTextAlert(notice);
}

std::string DamagedStores::TakeNotice() {
  const Notice notice = std::exchange(Shared<Notice>(), {});
  // A reset outranks a restore: with one store of each kind, the player hears only of the reset.
  if (notice.anyAfresh) return kAfreshNotice;
  return notice.anyRestored ? kRestoredNotice : "";
}

}  // namespace brisquel

/*
 * Syncs the save after a late reply, whose callback may stop early.
 */
#include "core/link/LateReply.h"

#include "core/save/GameSaveManager.h"

namespace brisquel {

void LateReply::KeepSave() {
  GameSaveManager::SyncFile();
}

}  // namespace brisquel

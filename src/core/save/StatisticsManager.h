/*
 * Adds to integer counters in the main save store under one key prefix, syncing only when asked.
 */
#pragma once

#include "core/save/GameSaveManager.h"

namespace brisquel {

class StatisticsManager {
 public:
  static constexpr char kKeyPrefix[] = "PlayerData/Stats/";

  static void AddStatCount(const std::string& key, int value, bool sync = false) {
    GameSaveManager::AddToKey(kKeyPrefix + key, value);
    if (sync) GameSaveManager::SyncFile();
  }
};

}  // namespace brisquel

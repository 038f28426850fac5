#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/Settings.h"
#include "core/alerts/AlertsNotificationManager.h"
#include "core/save/GameSaveManager.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "support/TemporaryFolder.h"

namespace brisquel {

// The core services and the shipped content, without a scene.
class DataTest : public testing::Test {
 protected:
  static constexpr char kAbsent[] = "(absent)";

  DataTest() { Restart(); }
  ~DataTest() override;

  // What was not synced is lost.
  void Restart();

  // Fixtures write JSON with single quotes.
  static std::string Quoted(std::string text);
  // Import("settings", "SettingsCode SettingsValue", "['A',1], ['B',2]")
  static void Import(const std::string& table, const std::string& columns, const std::string& rows);
  static std::string Saved(std::string_view key) { return GameSaveManager::LoadValueFromFile(key, kAbsent); }

  TemporaryFolder _folder;
  std::atomic<int64_t> _now = 1'800'000'000;
  Settings _settings;
  // Uncaught ones, and those raised while a reply was handled. One that the test leaves here fails it.
  std::vector<std::string> _errors;
  std::optional<Engine> _engine;
};

}  // namespace brisquel

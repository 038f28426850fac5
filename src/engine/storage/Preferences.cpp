/*
 * Keeps settings as texts in one shared key-value file; numbers become text on the way in and are
 * parsed on the way out. A change goes through Set or Remove and then Sync, which leaves the disk
 * alone when nothing is unsaved.
 */
#include "engine/storage/Preferences.h"

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/storage/KeyValueFile.h"

namespace brisquel {
namespace {

struct PreferencesFile : KeyValueFile {
  PreferencesFile() : KeyValueFile(Engine::DataFolder() / "Preferences.data") {}
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  // Parsed here and not by the store's own GetInt, so a text that is no integer gives the fallback
  // without any mending from the backup.
  return TryParseInt(GetString(key)).value_or(fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
  return TryParseFloat(GetString(key)).value_or(fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Shared<PreferencesFile>().Get(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  SetString(key, std::to_string(value));
}
void Preferences::SetFloat(std::string_view key, float value) {
  // fmt writes the shortest text that reads back as the same float: 0.1f becomes "0.1".
  SetString(key, fmt::format("{}", value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Shared<PreferencesFile>().Set(key, value);
  Shared<PreferencesFile>().Sync();
}

void Preferences::Delete(std::string_view key) {
  Shared<PreferencesFile>().Remove(key);
  Shared<PreferencesFile>().Sync();
}

}  // namespace brisquel

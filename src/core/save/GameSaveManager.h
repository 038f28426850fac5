#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"

namespace brisquel {

// The game's three stores of texts under keys. A write is readable at once, but reaches the disk only with a sync.
// A number, date or JSON value that does not read as one is damaged: it is taken from the backup where it is whole
// there, else dropped, and the player is told; a number or date dropped so reads as the default, and JSON throws. Any
// other value that is not of the kind asked for throws. A sync that finds the disk full tells the player and throws
// not: the changes wait in memory for the next sync.
class GameSaveManager {
 public:
  // Once for the whole run, so that no change is dropped unsynced. The first use would do it too.
  static void Open();
  // What a sync had to tell before there was a screen to show it on, for the first screen; empty when nothing.
  static std::string TakeUntoldNotice();

  static std::string LoadValueFromFile(std::string_view key, std::string_view defaultValue);
  static int LoadValueFromFile(std::string_view key, int defaultValue);
  // Throws when the key is absent.
  static std::string LoadValueFromFile(std::string_view key);
  static std::string LoadLocalizedString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();

  static void SaveKeyToFile(std::string_view key, std::string_view value);
  static void SaveKeyToFile(std::string_view key, int value);
  static void SaveKeyToFileAndSync(std::string_view key, std::string_view value);
  static void SaveKeyToFileAndSync(std::string_view key, int value);
  static void SaveLocalizedString(std::string_view key, std::string_view value, bool sync = false);
  static void DeleteKey(std::string_view key, bool sync = false);
  static void SyncFile();
  // For signing out: nothing that is synced later in this run brings the file back.
  static void DeleteSaveFile();

  // The typed forms below never sync. To them an empty text is an absent value.

  // Parsed once until the key changes, so it is cheap to call often. Without a default, an absent value throws.
  static Json LoadJson(std::string_view key);
  static Json LoadJson(std::string_view key, const Json& defaultValue);
  static void SaveJson(std::string_view key, const Json& value);
  static std::optional<Date> LoadDate(std::string_view key);
  static Date LoadDate(std::string_view key, Date defaultValue);
  static void SaveDate(std::string_view key, Date value);
  // "Y" and "N".
  static bool LoadFlag(std::string_view key, bool defaultValue = false);
  static void SaveFlag(std::string_view key, bool value);
  // Adds to the integer under the key, and returns the sum.
  static int AddToKey(std::string_view key, int amount, int defaultValue = 0);

  static void SaveDialogue(std::string_view key, std::string_view value);
  static std::string LoadDialogue(std::string_view key, std::string_view defaultValue = "");
  static void SyncDialogues();

  static void SaveAssetBundleVersion(std::string_view key, std::string_view value, bool sync);
  static void SaveAssetBundleVersion(std::string_view key, int value, bool sync);
  static int LoadAssetBundleVersion(std::string_view key, int defaultValue);
  static void SyncAssetBundles();
};

}  // namespace brisquel

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Shared.h"
#include "engine/storage/Disk.h"

namespace brisquel {

// Texts under keys, held in memory and written as one JSON object by Sync.
// A damaged file is kept as "<file>.damaged", and the sync before it, "<file>.bak", takes its place; so does the backup
// of a missing file. A backup that is damaged too is kept as "<file>.bak.damaged" before anything replaces it. With
// neither file there, the store opens empty.
// A value that begins as a JSON object or array must be whole JSON, and so must every value under a key that the owner
// says holds JSON, whatever its first byte. When one is not, the file is kept as damaged too; the value is taken from
// the backup where it is whole there, and is otherwise dropped. GetJson mends so a damaged value that it comes upon,
// GetInt a value that reads as no integer and GetDate one that reads as no date: only a read that asks for a number or
// a date can tell that a text is damaged.
class KeyValueFile {
 public:
  // Whether the key's value must be a JSON object or array.
  using JsonKeys = std::function<bool(std::string_view key)>;

  struct Recovery {
    std::filesystem::path file;
    // Else it started afresh, or lost the values below.
    bool fromBackup = false;
    // Damaged values that the backup could not give back.
    std::vector<std::string> dropped;
  };

  explicit KeyValueFile(std::filesystem::path file, Disk& disk = Shared<Disk>(), JsonKeys holdsJson = {});

  // The recoveries made since the last call, by every store of the process.
  static std::vector<Recovery> TakeRecoveries();
  static bool HasRecoveries();

  // Null when absent. Good until the key is next changed.
  const std::string* Find(std::string_view key) const;
  std::string Get(std::string_view key, std::string_view fallback) const;
  // Parsed once for each value. Throws when the key is absent or holds no JSON, once the backup could not mend it.
  Json GetJson(std::string_view key);
  // None when the key is absent, or holds no integer once the backup could not mend it.
  std::optional<int> GetInt(std::string_view key);
  // None when the key is absent, or holds no date in the stored form once the backup could not mend it.
  std::optional<Date> GetDate(std::string_view key);
  std::vector<std::string> Keys() const;

  void Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

  // Throws when it fails; the file then holds what it held, and the changes wait for the next sync.
  void Sync();
  // Deletes the file and its backup for good: the values stay readable, but no later sync writes them.
  void DeleteFile();

 private:
  struct Entry {
    std::string value;
    // The entry as the file holds it, kept so that a sync encodes only what has changed.
    std::string line;
    mutable std::optional<Json> parsed;
  };

  using Entries = std::map<std::string, Entry, std::less<>>;
  // Whether a value of the key reads as what is asked of it.
  using Whole = std::function<bool(std::string_view key, const std::string& value)>;

  static std::optional<Entries> Decode(std::string_view text);
  const std::string& Encode();
  bool IsDamaged(std::string_view key, const std::string& value) const;
  // Whole as the opening judges a value.
  Whole JsonWhole() const;
  std::vector<std::string> DamagedKeys(const Entries& entries) const;
  std::optional<Entries> ReadBackup();
  void Recover(bool damaged, const std::optional<Entries>& sound, const std::optional<Entries>& spare);
  // Takes each value from the backup where it is whole there, and drops it otherwise.
  void Mend(const std::vector<std::string>& keys, const std::optional<Entries>& spare, const Whole& whole,
            Recovery& recovery);
  // Mends a value that a read found damaged since the opening, or in a way that the opening could not tell.
  // Null when it was dropped.
  Entry* MendAsRead(std::string_view key, const Whole& whole);
  // A read of a value that must read as `parse` reads it, mended where it does not.
  template <typename Parse>
  auto GetParsed(std::string_view key, Parse parse) -> decltype(parse(std::string_view()));

  std::filesystem::path _file;
  Disk& _disk;
  JsonKeys _holdsJson;
  Entries _entries;
  std::string _text;
  bool _synced = false;
  bool _deleted = false;
  // The file on the disk is damaged or missing, and must not take the backup's place: it was mended in memory only,
  // for want of room, or as a value was read.
  bool _keepsBackup = false;
};

}  // namespace brisquel

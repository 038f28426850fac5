#include "engine/storage/KeyValueFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace brisquel {
namespace {

constexpr char kBackupSuffix[] = ".bak";
constexpr char kDamagedSuffix[] = ".damaged";
constexpr char kBackupDamagedSuffix[] = ".bak.damaged";

struct Recoveries {
  std::vector<KeyValueFile::Recovery> made;
};

std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// What the game writes as JSON always begins so, and none of the plain texts that it keeps does.
bool IsDamaged(const std::string& value) {
  const bool holdsJson = value.starts_with('{') || value.starts_with('[');
  return holdsJson && !nlohmann::json::accept(value);
}

template <class Entries>
std::vector<std::string> DamagedKeys(const Entries& entries) {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : entries) {
    if (IsDamaged(entry.value)) keys.push_back(key);
  }
  return keys;
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file, Disk& disk) : _file(std::move(file)), _disk(disk) {
  _disk.RemoveUnfinished(_file);
  // A file that cannot be read at all, such as a folder, throws: that is not for a game to mend.
  const auto text = _disk.Read(_file);
  auto sound = text ? Decode(*text) : std::nullopt;
  if (sound && DamagedKeys(*sound).empty()) {
    _entries = std::move(*sound);
    _synced = true;
    return;
  }
  // A lost file is a damaged one when its backup is there, which may be all that is left of the player.
  const auto backup = _disk.Read(WithSuffix(_file, kBackupSuffix));
  if (text || backup) Recover(text.has_value(), sound, backup);
}

std::vector<KeyValueFile::Recovery> KeyValueFile::TakeRecoveries() {
  return std::exchange(Shared<Recoveries>().made, {});
}

// `sound` is the file's own content when it parsed, though some of its values did not.
void KeyValueFile::Recover(bool damaged, const std::optional<Entries>& sound,
                           const std::optional<std::string>& backup) {
  if (damaged) _disk.Alias(_file, WithSuffix(_file, kDamagedSuffix));
  const auto spare = backup ? Decode(*backup) : std::nullopt;
  if (backup && !spare) _disk.Alias(WithSuffix(_file, kBackupSuffix), WithSuffix(_file, kBackupDamagedSuffix));
  Recovery recovery{.file = _file, .fromBackup = spare.has_value()};
  if (sound || spare) _entries = sound ? *sound : *spare;
  for (const std::string& key : DamagedKeys(_entries)) {
    const auto whole = spare ? spare->find(key) : Entries::const_iterator();
    const bool restorable = spare && whole != spare->end() && !IsDamaged(whole->second.value);
    if (restorable) {
      _entries[key] = whole->second;
      continue;
    }
    _entries.erase(key);
    recovery.dropped.push_back(key);
    recovery.fromBackup = false;
  }
  // At once, or the next sync would make the damaged file the backup.
  _disk.Replace(_file, Encode());
  _synced = true;
  Shared<Recoveries>().made.push_back(std::move(recovery));
}

const std::string* KeyValueFile::Find(std::string_view key) const {
  const auto entry = _entries.find(key);
  return entry == _entries.end() ? nullptr : &entry->second.value;
}

std::string KeyValueFile::Get(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find(key);
  return value ? *value : std::string(fallback);
}

Json KeyValueFile::GetJson(std::string_view key) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) throw Error("nothing is saved under \"{}\"", key);
  const Entry& entry = found->second;
  if (!entry.parsed) entry.parsed = Json::TryParse(entry.value);
  if (!entry.parsed) throw Error("what is saved under \"{}\" is not JSON", key);
  return *entry.parsed;
}

std::vector<std::string> KeyValueFile::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : _entries) keys.push_back(key);
  return keys;
}

void KeyValueFile::Set(std::string_view key, std::string_view value) {
  if (const std::string* old = Find(key); old && *old == value) return;
  _entries.insert_or_assign(std::string(key), Entry{std::string(value)});
  _synced = false;
}

void KeyValueFile::Remove(std::string_view key) {
  if (_entries.erase(std::string(key)) > 0) _synced = false;
}

void KeyValueFile::Sync() {
  if (_synced || _deleted) return;
  _disk.Alias(_file, WithSuffix(_file, kBackupSuffix));
  _disk.Replace(_file, Encode());
  _synced = true;
}

void KeyValueFile::DeleteFile() {
  for (const char* suffix : {kBackupSuffix, kDamagedSuffix, kBackupDamagedSuffix, ""}) {
    _disk.Remove(WithSuffix(_file, suffix));
  }
  _deleted = true;
}

std::optional<KeyValueFile::Entries> KeyValueFile::Decode(std::string_view text) {
  auto object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_object() || !std::ranges::all_of(object, &nlohmann::json::is_string)) return std::nullopt;
  Entries entries;
  for (auto& [key, value] : object.items()) entries[key].value = std::move(value.get_ref<std::string&>());
  return entries;
}

const std::string& KeyValueFile::Encode() {
  _text = "{";
  const char* separator = "\n";
  for (auto& [key, entry] : _entries) {
    if (entry.line.empty()) entry.line = Quoted(key) + ": " + Quoted(entry.value);
    _text.append(std::exchange(separator, ",\n")).append(entry.line);
  }
  return _text.append("\n}\n");
}

}  // namespace brisquel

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

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file, Disk& disk) : _file(std::move(file)), _disk(disk) {
  // A file that cannot be read at all, such as a folder, throws: that is not for a game to mend.
  const auto text = _disk.Read(_file);
  _synced = text && Decode(*text);
  if (_synced) return;
  // A lost file is a damaged one when its backup is there, which may be all that is left of the player.
  const auto backup = _disk.Read(WithSuffix(_file, kBackupSuffix));
  if (text || backup) Recover(text.has_value(), backup);
}

std::vector<KeyValueFile::Recovery> KeyValueFile::TakeRecoveries() {
  return std::exchange(Shared<Recoveries>().made, {});
}

void KeyValueFile::Recover(bool damaged, const std::optional<std::string>& backup) {
  if (damaged) _disk.Alias(_file, WithSuffix(_file, kDamagedSuffix));
  const bool restored = backup && Decode(*backup);
  if (backup && !restored) _disk.Alias(WithSuffix(_file, kBackupSuffix), WithSuffix(_file, kBackupDamagedSuffix));
  // At once, or the next sync would make the damaged file the backup.
  _disk.Replace(_file, Encode());
  _synced = true;
  Shared<Recoveries>().made.push_back({_file, restored});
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

bool KeyValueFile::Decode(std::string_view text) {
  auto object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_object() || !std::ranges::all_of(object, &nlohmann::json::is_string)) return false;
  for (auto& [key, value] : object.items()) _entries[key].value = std::move(value.get_ref<std::string&>());
  return true;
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

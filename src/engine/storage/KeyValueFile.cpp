#include "engine/storage/KeyValueFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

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

bool IsJsonObjectOrArray(const std::string& value) {
  const auto json = nlohmann::json::parse(value, nullptr, false);
  return json.is_object() || json.is_array();
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file, Disk& disk, JsonKeys holdsJson)
    : _file(std::move(file)), _disk(disk), _holdsJson(std::move(holdsJson)) {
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
  const bool hasBackup = std::filesystem::exists(WithSuffix(_file, kBackupSuffix));
  if (text || hasBackup) Recover(text.has_value(), sound, ReadBackup());
}

std::vector<KeyValueFile::Recovery> KeyValueFile::TakeRecoveries() {
  return std::exchange(Shared<Recoveries>().made, {});
}
bool KeyValueFile::HasRecoveries() {
  return !Shared<Recoveries>().made.empty();
}

// What the game writes as JSON always begins so, and none of the plain texts that it keeps does; under a key that holds
// JSON, any other first byte is damage too.
bool KeyValueFile::IsDamaged(std::string_view key, const std::string& value) const {
  const bool looksLikeJson = value.starts_with('{') || value.starts_with('[');
  const bool holdsJson = looksLikeJson || (_holdsJson && _holdsJson(key));
  return holdsJson && !IsJsonObjectOrArray(value);
}

KeyValueFile::Whole KeyValueFile::JsonWhole() const {
  return [this](std::string_view key, const std::string& value) { return !IsDamaged(key, value); };
}

std::vector<std::string> KeyValueFile::DamagedKeys(const Entries& entries) const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : entries) {
    if (IsDamaged(key, entry.value)) keys.push_back(key);
  }
  return keys;
}

// None when it is missing or damaged; a damaged one is kept aside before anything replaces it.
std::optional<KeyValueFile::Entries> KeyValueFile::ReadBackup() {
  const auto backup = _disk.Read(WithSuffix(_file, kBackupSuffix));
  auto spare = backup ? Decode(*backup) : std::nullopt;
  if (backup && !spare) _disk.Alias(WithSuffix(_file, kBackupSuffix), WithSuffix(_file, kBackupDamagedSuffix));
  return spare;
}

// `sound` is the file's own content when it parsed, though some of its values did not.
void KeyValueFile::Recover(bool damaged, const std::optional<Entries>& sound, const std::optional<Entries>& spare) {
  if (damaged) _disk.Alias(_file, WithSuffix(_file, kDamagedSuffix));
  Recovery recovery{.file = _file, .fromBackup = spare.has_value()};
  if (sound || spare) _entries = sound ? *sound : *spare;
  Mend(DamagedKeys(_entries), spare, JsonWhole(), recovery);
  // At once, or the next sync would make the damaged file the backup. A disk without room leaves that to the next.
  try {
    _disk.Replace(_file, Encode());
    _synced = true;
  } catch (const DiskFull&) {
    _keepsBackup = true;
  }
  Shared<Recoveries>().made.push_back(std::move(recovery));
}

void KeyValueFile::Mend(const std::vector<std::string>& keys, const std::optional<Entries>& spare, const Whole& whole,
                        Recovery& recovery) {
  for (const std::string& key : keys) {
    const auto kept = spare ? spare->find(key) : Entries::const_iterator();
    const bool restorable = spare && kept != spare->end() && whole(key, kept->second.value);
    _synced = false;
    if (restorable) {
      _entries[key] = Entry{kept->second.value};
      continue;
    }
    _entries.erase(key);
    recovery.dropped.push_back(key);
    recovery.fromBackup = false;
  }
}

const std::string* KeyValueFile::Find(std::string_view key) const {
  const auto entry = _entries.find(key);
  return entry == _entries.end() ? nullptr : &entry->second.value;
}

std::string KeyValueFile::Get(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find(key);
  return value ? *value : std::string(fallback);
}

Json KeyValueFile::GetJson(std::string_view key) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) throw Error("nothing is saved under \"{}\"", key);
  Entry* entry = &found->second;
  if (!entry->parsed) entry->parsed = Json::TryParse(entry->value);
  const bool structured = entry->parsed && (entry->parsed->IsObject() || entry->parsed->IsArray());
  if (!structured && IsDamaged(key, entry->value)) {
    entry = MendAsRead(key, JsonWhole());
    if (entry) entry->parsed = Json::TryParse(entry->value);
  }
  if (!entry || !entry->parsed) throw Error("what is saved under \"{}\" is not JSON", key);
  return *entry->parsed;
}

template <typename Parse>
auto KeyValueFile::GetParsed(std::string_view key, Parse parse) -> decltype(parse(std::string_view())) {
  const std::string* value = Find(key);
  if (!value) return std::nullopt;
  if (auto read = parse(*value)) return read;
  const Entry* mended =
      MendAsRead(key, [&](std::string_view, const std::string& kept) { return parse(kept).has_value(); });
  return mended ? parse(mended->value) : std::nullopt;
}

// The game writes an integer as its decimal text, and a date in its one stored form, so that anything else under a key
// read as one is damage.
std::optional<int> KeyValueFile::GetInt(std::string_view key) {
  return GetParsed(key, TryParseInt);
}
std::optional<Date> KeyValueFile::GetDate(std::string_view key) {
  return GetParsed(key, TryParseDate);
}

KeyValueFile::Entry* KeyValueFile::MendAsRead(std::string_view key, const Whole& whole) {
  Recovery recovery{.file = _file, .fromBackup = true};
  Mend({std::string(key)}, ReadBackup(), whole, recovery);
  // The file may hold the damage, and so must not become the backup at the next sync.
  _keepsBackup = true;
  Shared<Recoveries>().made.push_back(std::move(recovery));
  const auto mended = _entries.find(key);
  return mended == _entries.end() ? nullptr : &mended->second;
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
  if (!_keepsBackup) _disk.Alias(_file, WithSuffix(_file, kBackupSuffix));
  _disk.Replace(_file, Encode());
  _synced = true;
  _keepsBackup = false;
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

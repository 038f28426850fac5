#include <map>
#include <ranges>
#include <set>
#include <string>

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "driver/Driver.h"

namespace brisquel {
namespace {

using Snapshot = std::map<std::string, std::string>;

// Game and server each read their own clock.
constexpr std::chrono::seconds kDateTolerance{5};
// Beginnings of the keys that only the server keeps up to date, and of those that it knows nothing about.
constexpr std::string_view kNotCompared[] = {
    "gameplay.stats",
    "adventure.leaderboards",
    "endless.leaderboards",
    "notification",
};

Snapshot TakeSnapshot() {
  Snapshot snapshot;
  for (const std::string& key : GameSaveManager::Keys()) {
    const auto covers = [&key](std::string_view beginning) { return key.starts_with(beginning); };
    if (std::ranges::none_of(kNotCompared, covers)) snapshot[key] = GameSaveManager::LoadValueFromFile(key);
  }
  return snapshot;
}

Json AsJson(const std::string& text) {
  const auto json = Json::TryParse(text);
  return json && json->IsObject() ? *json : Json(text);
}

bool AreAlike(const Json& before, const Json& after) {
  if (before.Size() > 0 || after.Size() > 0 || before.IsObject() || after.IsObject()) return before == after;
  const auto first = TryParseDate(before.Text());
  const auto second = TryParseDate(after.Text());
  return first && second ? std::chrono::abs(*first - *second) <= kDateTolerance : before.Text() == after.Text();
}

// Members may come in any order, and a number may come as text.
void Compare(const std::string& path, const Json& before, const Json& after, std::string& changes) {
  if (!before.IsObject() || !after.IsObject()) {
    if (!AreAlike(before, after)) changes += fmt::format("\n  {}: {} became {}", path, before.Dump(), after.Dump());
    return;
  }
  std::set<std::string> keys;
  for (const Json& side : {before, after}) std::ranges::copy(side.Keys(), std::inserter(keys, keys.end()));
  for (const std::string& key : keys) {
    Compare(path + '/' + key, before.Find(key).value_or(Json()), after.Find(key).value_or(Json()), changes);
  }
}

}  // namespace

void Driver::RestartAndCompare() {
  Snapshot before = TakeSnapshot();
  Restart();
  Snapshot after = TakeSnapshot();
  std::set<std::string> names;
  for (const Snapshot* side : {&before, &after}) {
    std::ranges::copy(std::views::keys(*side), std::inserter(names, names.end()));
  }
  std::string changes;
  for (const std::string& key : names) {
    const auto was = before.find(key);
    const auto is = after.find(key);
    // A level's start zeroes this count, and the import counts anew the boosts that wait for a replay. Their own keys
    // are compared.
    if (key == keys::kActiveBoostsTotal && was != before.end() && was->second == "0") continue;
    // A key that the restart deletes, or writes anew, is a change even where its other side would read as empty.
    if (was == before.end() || is == after.end()) {
      changes += fmt::format("\n  {}: {}", key, is == after.end() ? "deleted" : "written as " + is->second);
      continue;
    }
    if (was->second != is->second) Compare(key, AsJson(was->second), AsJson(is->second), changes);
  }
  if (!changes.empty()) Fail("a restart changed the save:" + changes);
}

}  // namespace brisquel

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
  std::string changes;
  for (const auto& [key, value] : TakeSnapshot()) {
    // A level's start zeroes this count, and the import counts anew the boosts that wait for a replay. Their own keys
    // are compared.
    if (key == keys::kActiveBoostsTotal && before[key] == "0") continue;
    if (before[key] != value) Compare(key, AsJson(before[key]), AsJson(value), changes);
  }
  if (!changes.empty()) Fail("a restart changed the save:" + changes);
}

}  // namespace brisquel

/*
 * Turns the saved "homenews" object into a list of news, one for each member, and marks the one
 * tick whose position equals the current index.
 */
#include "home/news/News.h"

#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/scene/Component.h"

namespace brisquel {

std::vector<News> LoadNews() {
  // The type is compared as text: "0" is the type whose story is shown.
  constexpr char kTextType[] = "0";
  std::vector<News> news;
  for (const auto& [code, entry] : GameSaveManager::LoadJson(keys::kInfo("homenews"), Json::Object()).Members()) {
    news.push_back({code, entry["type"].Text() == kTextType, entry["text"].Text()});
  }
  return news;
}

void MarkTick(const Node& ticks, int current) {
  for (int tick = 0; tick < ticks.ChildCount(); ++tick) ticks.ChildAt(tick)->Child("Mark")->SetShown(tick == current);
}

}  // namespace brisquel

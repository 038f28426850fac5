#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace brisquel {

inline constexpr char kNewsBundle[] = "home_ui_news";

struct News {
  // Names its pictures.
  std::string code;
  bool hasText = false;
  std::string text;
};

// In the order of the banners.
std::vector<News> LoadNews();
// Of a row that has a tick for each news.
void MarkTick(const Node& ticks, int current);

}  // namespace brisquel

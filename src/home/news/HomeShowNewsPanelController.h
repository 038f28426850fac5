#pragma once

#include "engine/scene/Component.h"
#include "home/news/News.h"

namespace brisquel {

// The news reader.
class HomeShowNewsPanelController final : public Component {
 public:
  void SetShowNewsPanel(int newsIndex);

 private:
  void Awake() override;
  void Turn(int step);

  std::vector<News> _newsList;
  int _currentNewsIndex = 0;
};

}  // namespace brisquel

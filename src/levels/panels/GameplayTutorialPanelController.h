#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/LevelId.h"

namespace brisquel {

// The help pages that come before some of the first levels.
class GameplayTutorialPanelController final : public Component {
 public:
  static constexpr char kBundle[] = "gameplay_ui_tutorial";

  // Page codes; most levels have none.
  static std::vector<std::string> PagesOf(rules::LevelId level);

  // The callback runs when the panel is closed, which the last page allows.
  void SetTutorialPanel(std::vector<std::string> manifests, std::function<void()> callback);

 private:
  void Awake() override;
  void TurnPage(int pages);
  void ClosePanel();

  std::vector<std::string> _manifestsCodes;
  int _currentManifest = 0;
  std::function<void()> _callback;
};

}  // namespace brisquel

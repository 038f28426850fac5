#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/text/Text.h"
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
  void PrevManifest();
  void NextManifest();
  void LoadCurrentManifest() const;
  void ClosePanel();

  Handle<Image> _manifestImage;
  Handle<Text> _titleText;
  Handle<Text> _descriptionText;
  std::vector<std::string> _manifestsCodes;
  int _manifestsCount = 0;
  int _currentManifest = 0;
  std::function<void()> _callback;
};

}  // namespace brisquel

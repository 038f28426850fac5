#pragma once

#include <string>

#include "core/navigation/SceneChange.h"
#include "engine/scene/Component.h"

namespace brisquel {

// A screen that may hold unsaved changes. The quick menu leaves the change of scene to it.
class ChangeSceneAlertBase : public Component {
 public:
  // Loads the scene at once, or remembers it and asks the player first.
  virtual void ShowChangeSceneAlert(const std::string& sceneToLoad) = 0;

 protected:
  // Once the player has answered. Home counts as going back.
  void LoadChosenScene() const {
    if (_sceneToLoad == kMainMenuScene) return SceneChange::Back(_sceneToLoad);
    SceneChange::Forward(_sceneToLoad);
  }

  std::string _sceneToLoad;
};

}  // namespace brisquel

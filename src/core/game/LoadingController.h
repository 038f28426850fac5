#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// Changes scene from behind the loading screen, which goes with the old scene.
class LoadingController final : public Component {
 public:
  void Load(std::string scene) { StartRoutine(LoadRoutine(std::move(scene))); }

 private:
  Routine LoadRoutine(std::string scene);
};

}  // namespace brisquel

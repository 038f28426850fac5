#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// Makes its node's button go back to a scene: <BackButton scene="MainMenu"/>
class BackButton final : public Component {
 public:
  void GoToScene() const;

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  std::string _sceneToLoad;
};

}  // namespace brisquel

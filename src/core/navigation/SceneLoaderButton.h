#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

// Makes its node's button play a press animation and then open a scene:
//   <SceneLoaderButton scene="ShopMenu"/><Animator controller="kit/SceneButton"/>
class SceneLoaderButton final : public Component {
 public:
  void AnimateButton() const;
  // The animator calls this when the press has played.
  void Play() const;

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  std::string _sceneToLoad;
};

}  // namespace brisquel

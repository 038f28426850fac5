#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brisquel {

// A world's island. Its template is locked.
class WorldButton final : public Component {
 public:
  void SetWorld(int world, bool unlocked);
  void SetStarTrophy(int stars) const;
  void SetMedalTrophy(const Sprite& trophySprite) const;
  // At the end of the click animation.
  void NextScene() const;

 private:
  void Awake() override;
  void ClickAnimation() const;

  int _worldNum = 0;
};

}  // namespace brisquel

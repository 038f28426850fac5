#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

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

  Handle<Image> _worldmage;
  Handle<Node> _lockImage;
  Handle<Image> _medalTrophyImage;
  Handle<Text> _worldNameText;
  Handle<Text> _worldStarsText;
  Handle<Node> _alertPopup;
  int _worldNum = 0;
};

}  // namespace brisquel

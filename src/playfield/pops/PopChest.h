#pragma once

#include "engine/render/Sprite.h"
#include "playfield/pops/ClassicPopcorn.h"

namespace brisquel {

// The chest that hangs from a balloon, with a classic pop inside. <PopChest empty="EmptyChest1"/>
class PopChest final : public Component {
 public:
  // Throws its pop towards the middle of the field.
  Handle<ClassicPopcorn> ReleasePop() const;
  void ReleaseThorn() const;
  // The chest falls away empty, and the balloon, rid of its load, shoots upwards.
  void DetachPopChest();

 private:
  void Configure(const Props& props) override;
  // 1 when the middle of the field is to its right, or straight above.
  float Inwards() const;

  Sprite _emptyChestSprite;
};

}  // namespace brisquel

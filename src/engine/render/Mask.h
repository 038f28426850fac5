#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace brisquel {

// Its node's descendants are seen and tapped only within the upright rectangle around the node's box. Near an edge
// that fades they are drawn more and more transparent, down to nothing at the edge itself: a hint that more is there.
class Mask final : public Component {
 public:
  // How far in from each edge, in the node's units, the fading begins.
  void SetFade(Margins fade) { _fade = fade; }
  // The part of the box where nothing fades.
  Rect SolidPart(Rect box) const {
    return {box.min + Vec2{_fade.left, _fade.bottom}, box.max - Vec2{_fade.right, _fade.top}};
  }

 private:
  Margins _fade;
};

}  // namespace brisquel

#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// A toast stands in the highest place that hides no button or field a tap could reach: over a popup, at the top of the
// screen above the dimmed header; on a screen, just under the header, or lower where controls lie there. Where every
// place would hide one, it stands under the header.
// It looks in its first frame after the one that raised it, for a request's connecting cover lingers to the end of
// the frame of the reply. Its child "Band" is what must hide nothing.
class ToastPlacement final : public Component {
 private:
  void Update() override;

  bool _placed = false;
};

}  // namespace brisquel

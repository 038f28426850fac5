#pragma once

#include "engine/scene/Component.h"

namespace brisquel {

// A toast stands in the highest place that hides no button or field a tap could reach, and no title or face that is
// in sight (ToastKeepsClear): over a popup, at the top of the screen above the dimmed header; on a screen, just under
// the header, or lower where those lie there. Where every place would hide a title or a face, it hides the least of
// them and no control; where every place would hide a control, it stands under the header.
// Where no place is free at its full size, it is drawn smaller, in a gap that a full toast would not fit.
// It looks in its first frame after the one that raised it, for a request's connecting cover lingers to the end of
// the frame of the reply, and again now and then, for the screen under it may move. Its child "Note" is what is drawn
// smaller, and the band within it, "Note/Band", is what must hide nothing.
class ToastPlacement final : public Component {
 private:
  void Update() override;
  void Look();

  bool _placed = false;
  int _framesSinceLook = 0;
};

// Marks a title or a face that a toast must leave in sight.
class ToastKeepsClear final : public Component {};

}  // namespace brisquel

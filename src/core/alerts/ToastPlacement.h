#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace brisquel {

// A toast stands in the highest place that hides nothing that a player reads: no button or field a tap could reach, no
// text in sight, dimmed or not, and no marked picture (ToastKeepsClear), such as a face. At each height it tries the
// middle, then either side. Where no place is free at its full size, it is drawn smaller, in a gap that a full toast
// would not fit. Where none is free at all, it hides no control and the least of the rest, a marked text or picture
// counting ten plain texts; where every place would hide a control, it stands under the header.
// It looks in its first frame after the one that raised it, for a request's connecting cover lingers to the end of
// the frame of the reply, and again now and then, for the screen under it may move. Its child "Note" is what is drawn
// smaller, and the band within it, "Note/Band", is what must hide nothing.
class ToastPlacement final : public Component {
 public:
  // A thing that a player reads, in world units, and how much of it shows through what is drawn over it.
  struct Readable {
    Handle<Node> node;
    // The part of it that is not clipped away, and the area of all of it.
    Rect box;
    // For a picture, the visible part of its middle half each way; for a text, its box.
    Rect middle;
    float wholeArea;
    float showing;
    // A marked picture, such as a face or a banner, rather than a text.
    bool picture;
    // Marked as a title, a face, a timer or an amount that must stay in sight.
    bool kept;
  };

  // Every text with letters and every marked node that a player can read now, the toast's own left out. A thing
  // dimmed behind a popup's cover still reads; one under an opaque panel or a deep cover does not.
  static std::vector<Readable> ReadablesInSight(const Node& toast);

 private:
  void Update() override;
  void Look();

  bool _placed = false;
  int _framesSinceLook = 0;
};

// Marks a face or a picture with words in it, which a toast must leave in sight, or a text that must stay in sight even
// where the toast has to hide something: a title, a timer, an amount of the status bar.
class ToastKeepsClear final : public Component {};

}  // namespace brisquel

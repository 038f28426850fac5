#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Placement.h"

namespace brisquel {

// The enabled graphics of active nodes, bottom first: by sorting order, then by tree order.
class DrawOrder {
 public:
  struct Entry {
    // Good until the next handler runs.
    Graphic* graphic;
    Placement placement;
  };

  static std::vector<Entry> List();
  // The graphic that takes a tap there, however transparent it is. Empty when there is none.
  static Handle<Graphic> TopmostAt(Vec2 worldPoint);
  // How much of this graphic shows there through what is drawn over it and would take a tap there (a cover, a popup or
  // a control, but not one of this one's node or below it, nor an unseen tap area): 1 where nothing is, 0 under an
  // opaque one, and a share under a dimming cover. 0 where a mask clips it away, and for a graphic that the list does
  // not hold.
  static float ShowingAt(const std::vector<Entry>& entries, const Graphic& graphic, Vec2 worldPoint);
  // How much of it shows over a box in world units, from its middle and the points halfway from there to each corner:
  // a title half under a header shows about half.
  static float ShowingIn(const std::vector<Entry>& entries, const Graphic& graphic, const Rect& worldBox);
};

}  // namespace brisquel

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
  // Whether a graphic that can be seen is drawn over this one there, and would take a tap there: a cover, a popup or a
  // control, but not one of this one's node or below it, nor an unseen tap area.
  static bool IsCoveredAt(const Graphic& graphic, Vec2 worldPoint);
};

}  // namespace brisquel

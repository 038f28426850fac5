/*
 * Takes a running game through the scenes of kMenus, in their order.
 */
#include "bench/Tour.h"

#include <string>

#include "driver/Journey.h"

namespace brisquel {

void VisitMenus(Journey& game) {
  for (const std::string_view menu : kMenus) game.GoToScene(menu);
}

}  // namespace brisquel

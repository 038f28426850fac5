/*
 * Gives access to the run's shared settings and looks up links by name.
 */
#include "core/Settings.h"

#include "engine/base/Shared.h"

namespace brisquel {

// The reference is to the shared object itself, so it shows the new values after Launch::Play
// replaces them.
const Settings& Settings::Current() {
  return Shared<Settings>();
}

std::string Settings::Link(std::string_view name) const {
  const auto link = links.find(name);
  return link == links.end() ? "" : link->second;
}

}  // namespace brisquel

/*
 * Looks up the link under the last finger position, because the click itself arrives without one.
 */
#include "core/navigation/OpenHyperlinks.h"

#include "core/navigation/Links.h"
#include "engine/render/text/Text.h"

namespace brisquel {

void OpenHyperlinks::HandleClick() {
  const std::string link = Get<Text>()->LinkAt(_finger);
  if (!link.empty()) Links::Open(link);
}

}  // namespace brisquel

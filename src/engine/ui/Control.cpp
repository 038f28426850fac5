/*
 * Reads whether the control answers the pointer, which it does unless content says otherwise.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Props.h"

namespace brisquel {

void Control::Configure(const Props& props) {
  _interactable = props.Flag("interactable", true);
}

}  // namespace brisquel

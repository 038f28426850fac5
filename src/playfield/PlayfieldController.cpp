/*
 * Keeps the scene's controller in one shared handle, which BecomeCurrent overwrites and Current
 * dereferences.
 */
#include "playfield/PlayfieldController.h"

#include "engine/base/Shared.h"

namespace brisquel {

PlayfieldController& PlayfieldController::Current() {
  return *Shared<Handle<PlayfieldController>>();
}

void PlayfieldController::BecomeCurrent() {
  Shared<Handle<PlayfieldController>>() = this;
}

}  // namespace brisquel

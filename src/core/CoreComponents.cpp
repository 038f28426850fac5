#include "core/CoreComponents.h"

#include "core/alerts/ConfirmAlert.h"
#include "core/alerts/ModalAlert.h"
#include "core/game/ConnectingPopup.h"

namespace brisquel {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<ConnectingPopup>();
  registry.Add<ModalAlert>().Call("Press", &ModalAlert::Press);
  registry.Add<ConfirmAlert>()
      .Call("Confirm", &ConfirmAlert::Confirm)
      .Call("Cancel", &ConfirmAlert::Cancel)
      .Call("Dismiss", &ConfirmAlert::Dismiss);
}

}  // namespace brisquel

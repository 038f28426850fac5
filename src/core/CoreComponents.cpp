#include "core/CoreComponents.h"

#include "core/alerts/ConfirmAlert.h"
#include "core/alerts/ModalAlert.h"
#include "core/game/ConnectingPopup.h"
#include "core/player/PlayerLevelController.h"
#include "core/rewards/RewardRow.h"
#include "core/widgets/ButtonClickAnimation.h"
#include "core/widgets/CustomButton.h"
#include "core/widgets/DestroyObjectTimer.h"
#include "core/widgets/FilledBar.h"
#include "core/widgets/FillingBar.h"
#include "core/widgets/FillingNumber.h"
#include "core/widgets/PEDestoryTimed.h"
#include "core/widgets/ScreenRatioCanvasScaler.h"

namespace brisquel {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<ButtonClickAnimation>();
  registry.Add<CustomButton>();
  registry.Add<DestroyObjectTimer>();
  registry.Add<FilledBar>();
  registry.Add<FillingBar>();
  registry.Add<FillingNumber>();
  registry.Add<PEDestoryTimed>();
  registry.Add<ScreenRatioCanvasScaler>();
  registry.Add<PlayerLevelController>();
  registry.Add<RewardRow>();
  registry.Add<ConnectingPopup>();
  registry.Add<ModalAlert>().Call("Press", &ModalAlert::Press);
  registry.Add<ConfirmAlert>()
      .Call("Confirm", &ConfirmAlert::Confirm)
      .Call("Cancel", &ConfirmAlert::Cancel)
      .Call("Dismiss", &ConfirmAlert::Dismiss);
}

}  // namespace brisquel

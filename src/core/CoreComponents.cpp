/*
 * Adds the core layer's component types to a registry, one Add for each. Where Add is followed by
 * Call, a method is also registered under a name, which is how a template's button can reach it
 * without knowing the C++ type. A new core component needs its header above and its Add below.
 */
#include "core/CoreComponents.h"

#include "core/alerts/ConfirmAlert.h"
#include "core/alerts/ModalAlert.h"
#include "core/alerts/ToastPlacement.h"
#include "core/game/ConnectingPopup.h"
#include "core/navigation/BackButton.h"
#include "core/navigation/LinkButton.h"
#include "core/navigation/OpenHyperlinks.h"
#include "core/navigation/QuickMenuController.h"
#include "core/navigation/SceneLoaderButton.h"
#include "core/options/OptionsAccountPanel.h"
#include "core/options/OptionsController.h"
#include "core/options/OptionsPrivacyPanelController.h"
#include "core/options/OptionsSettingsPanel.h"
#include "core/player/PlayerLevelController.h"
#include "core/rewards/RewardRow.h"
#include "core/startup/StartupController.h"
#include "core/title/IntroController.h"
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
  registry.Add<StartupController>();
  registry.Add<IntroController>();
  registry.Add<OptionsController>();
  registry.Add<OptionsSettingsPanel>();
  registry.Add<OptionsAccountPanel>();
  registry.Add<OptionsPrivacyPanelController>();
  registry.Add<BackButton>();
  registry.Add<LinkButton>();
  registry.Add<OpenHyperlinks>();
  // The compiler checks the member pointer but not the string beside it. Renaming a method
  // therefore leaves the registered name as it was, and changing the string breaks whatever refers
  // to it.
  registry.Add<QuickMenuController>().Call("GoToScene", &QuickMenuController::GoToScene);
  registry.Add<SceneLoaderButton>().Call("Play", &SceneLoaderButton::Play);
  registry.Add<ConnectingPopup>();
  registry.Add<ToastPlacement>();
  // None of the headers above is named after this type; it comes in through one of them.
  registry.Add<ToastKeepsClear>();
  registry.Add<ModalAlert>().Call("Press", &ModalAlert::Press);
  // Only the three answers are registered by name. SetMessage, SetCost, HideButtons and Close are
  // left to C++ code that holds the handle returned by Ask.
  registry.Add<ConfirmAlert>()
      .Call("Confirm", &ConfirmAlert::Confirm)
      .Call("Cancel", &ConfirmAlert::Cancel)
      .Call("Dismiss", &ConfirmAlert::Dismiss);
}

}  // namespace brisquel

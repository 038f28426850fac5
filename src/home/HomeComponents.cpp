/*
 * Puts the component classes of the home screens into the engine's registry: status bar, daily
 * bonuses and tasks, inventory, lunchboxes, mailbox, menu pages, news, profile and showcase. A
 * single call to RegisterHomeComponents adds them one after another, each by its type. Four of the
 * classes also hand over methods under a text name, so that the registry can tie that name to the
 * C++ function.
 */
#include "home/HomeComponents.h"

#include "home/bar/PlayerStatusBarController.h"
#include "home/daily/DailyLoginBonusController.h"
#include "home/daily/DailyTaskController.h"
#include "home/daily/DailyTaskRewardButton.h"
#include "home/daily/HomeEmbersAdStepUpController.h"
#include "home/daily/LoginBonusHost.h"
#include "home/daily/SpecialLoginBonusController.h"
#include "home/inventory/InventoryItemButton.h"
#include "home/inventory/InventoryShowItemController.h"
#include "home/inventory/PlayerStatusBarInventoryController.h"
#include "home/lunchbox/InventoryLunchboxButton.h"
#include "home/lunchbox/InventoryLunchboxRewardsPanelController.h"
#include "home/mail/MailboxController.h"
#include "home/mail/MailboxMailButton.h"
#include "home/menu/ExtraPageController.h"
#include "home/menu/HomeMenuController.h"
#include "home/menu/HomeNavigationButton.h"
#include "home/menu/HomePageController.h"
#include "home/menu/HomeTeamPanel.h"
#include "home/news/HomeNewsBannersController.h"
#include "home/news/HomeShowNewsPanelController.h"
#include "home/profile/ProfileAvatarButton.h"
#include "home/profile/StatusChangeProfileImageController.h"
#include "home/profile/StatusController.h"
#include "home/profile/StatusLevelProgressionController.h"
#include "home/profile/StatusRewardButton.h"
#include "home/showcase/ShowcasePageController.h"
#include "home/showcase/ShowcaseSkinSelectionController.h"
#include "home/showcase/ShowcaseSwitchWorldController.h"
#include "home/showcase/ShowcaseWatchPopController.h"

namespace brisquel {

// A new home component needs its include above and a line here. A class that is left out still
// compiles; it is just not added by this call.
void RegisterHomeComponents(ComponentRegistry& registry) {
  registry.Add<PlayerStatusBarController>();
  // The final class is what gets registered; DailyLoginBonusBase, from which it derives, has no
  // line of its own.
  registry.Add<DailyLoginBonusController>();
  registry.Add<DailyTaskController>();
  registry.Add<DailyTaskRewardButton>();
  registry.Add<HomeEmbersAdStepUpController>();
  registry.Add<LoginBonusHost>();
  // Call pairs a text name with a member function. The compiler checks the pointer but not the
  // text, so after renaming a method the text still holds the old name.
  registry.Add<SpecialLoginBonusController>().Call("ChangeStage", &SpecialLoginBonusController::ChangeStage);
  registry.Add<InventoryItemButton>();
  registry.Add<InventoryShowItemController>();
  registry.Add<PlayerStatusBarInventoryController>();
  registry.Add<InventoryLunchboxButton>();
  registry.Add<InventoryLunchboxRewardsPanelController>();
  registry.Add<MailboxController>();
  registry.Add<MailboxMailButton>();
  registry.Add<ExtraPageController>();
  registry.Add<HomeMenuController>();
  registry.Add<HomeNavigationButton>();
  registry.Add<HomePageController>();
  registry.Add<HomeTeamPanel>();
  registry.Add<HomeNewsBannersController>().Call("NextPrevBanner", &HomeNewsBannersController::NextPrevBanner);
  registry.Add<HomeShowNewsPanelController>();
  registry.Add<ProfileAvatarButton>();
  registry.Add<StatusChangeProfileImageController>();
  registry.Add<StatusController>();
  registry.Add<StatusLevelProgressionController>();
  registry.Add<StatusRewardButton>();
  registry.Add<ShowcasePageController>().Call("WatchPop", &ShowcasePageController::WatchPop);
  registry.Add<ShowcaseSkinSelectionController>();
  registry.Add<ShowcaseSwitchWorldController>();
  // Call can be chained, so one class can give several names.
  registry.Add<ShowcaseWatchPopController>()
      .Call("NextPop", &ShowcaseWatchPopController::NextPop)
      .Call("PrevPops", &ShowcaseWatchPopController::PrevPops);
}

}  // namespace brisquel

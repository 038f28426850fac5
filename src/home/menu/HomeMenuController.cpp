/*
 * Switches the home scene between its three pages and keeps the tabs, the team panel and the quick
 * menu button in step. Waking finds the parts by name and marks the first page; each change then
 * shows one page, hides another and tells the listeners. The showcase is built by such a listener,
 * on the first visit.
 */
#include "home/menu/HomeMenuController.h"

#include "core/alerts/AlertPopupManager.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/SaveKeys.h"
#include "engine/scene/Scenes.h"
#include "home/menu/HomeNavigationButton.h"
#include "home/menu/HomePageController.h"
#include "home/menu/HomeTeamPanel.h"

namespace brisquel {
namespace {

// In the order of the HomePages values, which serve as indexes here. Each name also builds two
// node names: page 0 is \"ShowcasePage\" with \"ShowcaseNavigationButton\".
constexpr std::array kPageNames{"Showcase", "Home", "Endless"};
constexpr float kSwipeVolume = 0.6f;

}  // namespace

Handle<HomeMenuController> HomeMenuController::Find() {
  return Scenes::Child<HomeMenuController>("HomeController");
}

void HomeMenuController::Awake() {
  _showcaseCreation = PageEntered(HomePages::Showcase).Add(this, &HomeMenuController::CreateShowcase);
  _mainMenuTeamPanel = Scenes::Child<HomeTeamPanel>("MainMenuTeamPanel");
  _openQuickMenuButton = Scenes::Child("OpenQuickMenuButton");
  for (int page = 0; page < kPages; ++page) {
    _homePages[page] = Scenes::Child(fmt::format("{}Page", kPageNames[page]));
    _navigationButtons[page] = Scenes::Child<HomeNavigationButton>(fmt::format("{}NavigationButton", kPageNames[page]));
    _navigationButtons[page]->SetPage(static_cast<HomePages>(page));
  }
  MarkCurrentPage();
}

void HomeMenuController::Start() {
  const auto dateChange = GameSaveManager::LoadDate(keys::kNextDateChange);
  // Without a saved date there is nothing to compare, and up to the date itself the day still
  // holds.
  if (!dateChange || Clock::Now() <= *dateChange) return;
  AlertPopupManager::ErrorAlertPopup(kGenericErrorAlert, "Server date has changed.\nPlease close and restart the game");
}

void HomeMenuController::ChangePage(HomePages page) {
  // Needed for more than speed: the steps below show the new page and then hide the current one,
  // so the same page would end up hidden.
  if (page == _currentPage) return;
  MusicManager::PlayEffect("MenuSwipeSFX", kSwipeVolume);
  Page(page)->Show();
  Page(_currentPage)->Hide();
  _openQuickMenuButton->SetPosition(Page(page)->Child("QuickMenuSpot")->Position());
  _mainMenuTeamPanel->FadeTo(page != HomePages::Showcase);
  // Fired before the current page is updated, which lets listeners see the page being left.
  PageEntered(page).Fire();
  _currentPage = page;
  MarkCurrentPage();
}

void HomeMenuController::LoadNotification() const {
  Page(HomePages::Home)->ChildAt<HomePageController>(0)->LoadNotification();
}

void HomeMenuController::CreateShowcase() {
  // Takes itself off the event, so later visits do not build a second showcase.
  PageEntered(HomePages::Showcase).Remove(_showcaseCreation);
  AssetBundlesManager::Instantiate("home_ui_showcase", "Showcase", Page(HomePages::Showcase));
}

void HomeMenuController::MarkCurrentPage() const {
  for (int page = 0; page < kPages; ++page)
    _navigationButtons[page]->SetCurrent(page == static_cast<int>(_currentPage));
}

}  // namespace brisquel

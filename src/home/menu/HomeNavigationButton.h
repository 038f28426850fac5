/*
 * Turns a tap on a tab into a page change on the home controller, which in turn tells the tab its
 * page and whether it is the current one.
 */
#pragma once

#include "engine/ui/Button.h"
#include "home/menu/HomeMenuController.h"

namespace brisquel {

// A tab at the foot of the home scene.
class HomeNavigationButton final : public Component {
 public:
  void SetPage(HomeMenuController::HomePages page) { _page = page; }
  void SetCurrent(bool current) const { Child("Current")->SetShown(current); }

 private:
  void Awake() override {
    _home = HomeMenuController::Find();
    // The page is read at the tap, so SetPage may run before or after this.
    Get<Button>()->OnClick(this, [this] { _home->ChangePage(_page); });
  }

  HomeMenuController::HomePages _page = HomeMenuController::HomePages::Home;
  Handle<HomeMenuController> _home;
};

}  // namespace brisquel

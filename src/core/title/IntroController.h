#pragma once

#include <string_view>

#include "data/import/Import.h"
#include "engine/ui/Button.h"

namespace brisquel {

// The title screen. A tap brings the day, the tables and the bundles up to date, and then opens the menus.
class IntroController final : public Component {
 public:
  void StartIntro();
  // Home, or wherever the tutorial stopped.
  void StartLoadingMenu();

 private:
  void Awake() override;
  Routine PlayIntroAnim();

  // What follows the tap, in order.
  void CheckGameStart();
  void LoadCompleteCallback(bool loadCompleted);
  void DateChangeCallback();
  void DailyLoginCallback(bool imported);
  void CheckVersionCodeAvailability();
  void CheckUpdatesAvailability();
  void StartGameCallback(bool importDone);
  Routine LoadMenuRoutine();

  void ShowUpdatesPanel(bool newApkVersionAvailable);
  void OfferRetry(std::string_view problem) const;

  Handle<Node> _introPanel;
  Handle<Button> _loadGameButton;
  Handle<Node> _loadingBar;
};

}  // namespace brisquel

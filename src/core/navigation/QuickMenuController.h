#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

class ChangeSceneAlertBase;

// The node "QuickMenu": a pop-up list of destinations, each with a dot while something new waits there.
class QuickMenuController final : public Component {
 public:
  // An integer of Preferences. 1 asks the shop to open on its supply section, and the shop sets it back to 0.
  static constexpr char kSupplyPreference[] = "QMSupplyMenu";

  // Does nothing on a screen without the menu.
  static void RefreshBadges();

  void LoadNotification() const;
  void GoToScene(std::string sceneToLoad) const;
  void ShowQuickMenuPanel() const { _quickMenuPanel->Show(); }
  void CloseQuickMenuPanel() const { _quickMenuPanel->Hide(); }

 private:
  void Awake() override;
  void Start() override;

  Handle<Node> _quickMenuPanel;
  // The screen's controller, which asks before it is left; taken once every part of the screen has woken.
  Handle<ChangeSceneAlertBase> _guardedScreen;
};

}  // namespace brisquel

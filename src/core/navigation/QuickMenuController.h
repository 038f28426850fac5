#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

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
  void Start() override { LoadNotification(); }

  Handle<Node> _quickMenuPanel;
};

}  // namespace brisquel

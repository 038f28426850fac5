#pragma once

#include <string>
#include <string_view>

#include "core/navigation/ChangeSceneAlertBase.h"
#include "core/options/OptionsSettingsPanel.h"

namespace brisquel {

// The scene "OptionsMenu": its three tabs and the ways out. Each page with behaviour has a component of its own.
class OptionsController final : public ChangeSceneAlertBase {
 public:
  void ShowChangeSceneAlert(const std::string& sceneToLoad) override;

 private:
  void Awake() override;
  void SetSection(std::string_view chosen) const;
  void LoadNotification() const;
  void ShowPrivacyPanel();

  void BackButton();
  void ShowOptionsChangedAlertPanel(std::string sceneToLoad);
  void SaveAndExit() const;
  // Nothing is restored: a volume that was tried out lingers until the next tune starts.
  void ExitAndDontSave() const { LoadChosenScene(); }

  Handle<OptionsSettingsPanel> _settingsPanel;
  Handle<Node> _privacyPanel;
};

}  // namespace brisquel

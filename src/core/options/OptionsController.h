#pragma once

#include <array>
#include <string>

#include "core/navigation/ChangeSceneAlertBase.h"
#include "core/options/OptionsSettingsPanel.h"
#include "engine/ui/Button.h"

namespace brisquel {

// The scene "OptionsMenu": its three tabs and the ways out. Each page with behaviour has a component of its own.
class OptionsController final : public ChangeSceneAlertBase {
 public:
  static constexpr size_t kSectionCount = 3;

  void ShowChangeSceneAlert(const std::string& sceneToLoad) override;

 private:
  void Awake() override;
  void SetSection(size_t chosen) const;
  void LoadNotification() const;
  void ShowPrivacyPanel();

  void BackButton();
  void ShowOptionsChangedAlertPanel(std::string sceneToLoad);
  void SaveAndExit() const;
  // Nothing is restored: a volume that was tried out lingers until the next tune starts.
  void ExitAndDontSave() const { LoadChosenScene(); }

  std::array<Handle<Button>, kSectionCount> _tabs;
  std::array<Handle<Node>, kSectionCount> _pages;
  Handle<Node> _accountDot;
  Handle<OptionsSettingsPanel> _settingsPanel;
  Handle<Node> _privacyPanel;
};

}  // namespace brisquel

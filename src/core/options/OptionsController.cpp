/*
 * Wires the options screen: the tabs, the dot for a guest account, and the ways out. The back
 * button and the quick menu both ask the settings panel whether something was changed. If so, the
 * destination waits in _sceneToLoad while an alert asks, and either answer ends in
 * LoadChosenScene, with or without saving first.
 */
#include "core/options/OptionsController.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/alerts/ConfirmAlert.h"
#include "core/assets/AssetBundlesManager.h"
#include "core/audio/MusicManager.h"
#include "core/game/GameManagerScript.h"
#include "core/options/OptionsAccountPanel.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace brisquel {
namespace {

struct Section {
  std::string_view tab;
  std::string_view page;
};

// A tab and its page share an index: SetSection(1) shows "AccountPanel", hides the other two and
// makes "AccountTab" the one tab that cannot be clicked.
constexpr Section kSections[] = {
    {"SettingsTab", "SettingsPanel"}, {"AccountTab", "AccountPanel"}, {"OtherTab", "OtherPanel"}};
// The handle arrays in the header take their size from kSectionCount, so a longer table alone
// would make Awake write past their end.
static_assert(std::size(kSections) == OptionsController::kSectionCount);

}  // namespace

void OptionsController::Awake() {
  // Set in Awake because the quick menu reads it in its Start to find this controller.
  GameManagerScript::Instance()._gameState = GameState::OptionsMenu;
  MusicManager::PlayMusic("MainMenuST");
  for (size_t index = 0; index < std::size(kSections); ++index) {
    _tabs[index] = Scenes::Child<Button>(kSections[index].tab);
    _pages[index] = Scenes::Child(kSections[index].page);
  }
  _accountDot = Scenes::Child("AccountTab/Dot");
  LoadNotification();

  _settingsPanel = Scenes::Child<OptionsSettingsPanel>("SettingsPanel");
  // The dot marks a guest account, so it is checked again once the guest has been bound.
  Scenes::Child<OptionsAccountPanel>("AccountPanel")->Bound().Add(this, &OptionsController::LoadNotification);
  Scenes::Child<Button>("BackButton")->OnClick(this, &OptionsController::BackButton);
  Scenes::Child<Button>("PrivacyButton")->OnClick(this, &OptionsController::ShowPrivacyPanel);
  for (size_t index = 0; index < std::size(kSections); ++index) {
    _tabs[index]->OnClick(this, &OptionsController::SetSection, index);
  }
}

void OptionsController::SetSection(size_t chosen) const {
  // Awake does not call this, so the layout decides which page shows until the first click on a
  // tab.
  for (size_t index = 0; index < std::size(kSections); ++index) {
    _tabs[index]->SetInteractable(index != chosen);
    _pages[index]->SetShown(index == chosen);
  }
}

void OptionsController::LoadNotification() const {
  _accountDot->SetShown(AlertsNotificationManager::CheckGuestAccount());
}

void OptionsController::ShowPrivacyPanel() {
  // The panel's close button only hides it, so later calls show the same instance again, along
  // with the analytics address it may have fetched.
  if (_privacyPanel) return _privacyPanel->Show();
  _privacyPanel = AssetBundlesManager::Instantiate("options_ui_privacy", "PrivacyPanel", MainCanvas());
}

void OptionsController::BackButton() {
  if (_settingsPanel->IsOptionsChanged()) return ShowOptionsChangedAlertPanel(kMainMenuScene);
  SceneChange::Back(kMainMenuScene);
}

void OptionsController::ShowChangeSceneAlert(const std::string& sceneToLoad) {
  if (_settingsPanel->IsOptionsChanged()) return ShowOptionsChangedAlertPanel(sceneToLoad);
  SceneChange::Forward(sceneToLoad);
}

void OptionsController::ShowOptionsChangedAlertPanel(std::string sceneToLoad) {
  // Kept until the alert is answered: "MainMenu" then leaves with the sound of going back, and
  // "ShopMenu" with that of going forward.
  _sceneToLoad = std::move(sceneToLoad);
  ConfirmAlert::Ask({.message = "Save options before leaving ?",
                     .onConfirm = Bind(this, &OptionsController::SaveAndExit),
                     .onCancel = Bind(this, &OptionsController::ExitAndDontSave),
                     .confirmLabel = "SAVE",
                     .cancelLabel = "EXIT"});
}

void OptionsController::SaveAndExit() const {
  // Saving reads the sliders, which belong to this scene, so it comes before the change.
  _settingsPanel->SaveOptions();
  LoadChosenScene();
}

}  // namespace brisquel

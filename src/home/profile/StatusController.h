/*
 * Declares the controller of the status screen, with the few methods that the avatar picker and
 * the level bar call to refresh parts of it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisquel {

// Forward declarations are enough here, as the class holds only handles to these types.
class Button;
class Image;
class StatusWatchMedalButton;
class Text;
class TextField;

// The scene "StatusMenu": the profile card, the statistics, the lives and the medals.
class StatusController final : public Component {
 public:
  // Of the status scene. Throws anywhere else.
  static Handle<StatusController> Find();

  // Reads the saved lives itself, so save a new count before calling.
  void SetLivesPanel() const;
  void LoadNotification() const;
  // Draws the avatar without saving it; a preview is undone by another call with the avatar in
  // use.
  void ReloadProfileImage(std::string_view avatarCode) const;

 private:
  void Awake() override;
  void FindParts();
  void SetStatusCard() const;
  void SetLevelPanel() const;
  void SetStatsPanel() const;
  void SetMedalsPanel();

  void ShowChangeAvatarPanel();
  void ShowChangeNamePanel() const;
  void CloseChangeNamePanel() const;
  void ChangeName();
  // Gets the name that was sent, not what the field holds by then.
  void ChangeNameCallback(const std::string& name) const;

  // FindParts fills the handles from here to the medals panel.
  Handle<Image> _avatarImage;
  Handle<Text> _playerIDText;
  Handle<Text> _playerNameText;
  Handle<Text> _totalLoginDaysText;
  Handle<Button> _changeAvatarButton;
  Handle<Button> _changeNameButton;
  Handle<Node> _changeNamePanel;
  Handle<TextField> _changeNameInput;
  Handle<Button> _changeNameConfirmButton;
  Handle<Button> _changeNameCloseButton;
  Handle<Text> _nextLevelText;
  Handle<Text> _powersOwnedText;
  Handle<Text> _totalWinsText;
  Handle<Text> _bestStreakText;
  Handle<Text> _bestScoreText;
  Handle<Text> _playtimeText;
  Handle<Node> _livesPanel;
  Handle<Text> _currentLivesText;
  Handle<Node> _medalsPanel;
  // Not set by FindParts: it is handed to ShowKeptPanel when the avatar picker is asked for.
  Handle<Node> _changeProfileImageInstance;
  // Set by SetMedalsPanel, which passes it to each medal button.
  Handle<StatusWatchMedalButton> _watchMedalPanel;
};

}  // namespace brisquel

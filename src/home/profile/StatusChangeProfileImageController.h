#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

class StatusBar;
class StatusController;

// The avatar picker. A pick shows on the card and the status bar at once, but is saved only when the server agrees.
class StatusChangeProfileImageController final : public Component {
 public:
  void ChangeSelectedAvatar(int avatarNum, const std::string& avatarCode);

 private:
  void Awake() override;
  void LoadProfileAvatars();
  void Confirm();
  void ChangeAvatarCallback();
  void Cancel();
  void Close() const;

  Handle<Node> _profileAvatarsPanel;
  Handle<StatusBar> _psbController;
  Handle<StatusController> _statusController;
  std::string _currentAvatar;
  std::string _selectedAvatar;
  int _currentAvatarIndex = 0;
  int _selectedAvatarIndex = 0;
};

}  // namespace brisquel

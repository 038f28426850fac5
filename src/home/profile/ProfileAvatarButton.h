#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisquel {

class StatusChangeProfileImageController;

// One avatar of the picker. It is locked until it is owned.
class ProfileAvatarButton final : public Component {
 public:
  void SetAvatar(const Handle<StatusChangeProfileImageController>& controller, int avatarNum,
                 const std::string& avatarCode, bool unlocked);
  void SetAvatarSelected(bool selected) const { _selectedTick->SetShown(selected); }

 private:
  void ChangeProfileImage() const;

  Handle<Node> _selectedTick;
  Handle<Node> _newAvatarAlert;
  Handle<StatusChangeProfileImageController> _controller;
  int _avatarNum = 0;
  std::string _avatarCode;
};

}  // namespace brisquel

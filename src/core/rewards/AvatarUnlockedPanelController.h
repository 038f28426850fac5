#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brisquel {

// Shows newly earned avatars, one for each tap. It only shows: the caller grants them.
class AvatarUnlockedPanelController final : public Component {
 public:
  // Makes the popup on the main canvas, for at least one avatar.
  static Handle<AvatarUnlockedPanelController> Open(std::vector<std::string> avatars);

  void SetAvatars(std::string avatar) { SetAvatars(std::vector{std::move(avatar)}); }
  void SetAvatars(std::vector<std::string> avatars);

 private:
  void Awake() override;

  void SetAvatar();
  void CheckNextAvatar();

  std::vector<std::string> _avatars;
  size_t _currentAvatarIndex = 0;
};

}  // namespace brisquel

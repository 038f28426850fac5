#pragma once

#include <string_view>

namespace brisquel {

// The service that keeps a player's achievements.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool IsInitialized() const = 0;
  // Signs in with the device's account.
  virtual void Initialize() = 0;
  virtual void SignOut() = 0;
  virtual void UnlockAchievement(std::string_view name) = 0;
};

}  // namespace brisquel

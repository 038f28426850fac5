#pragma once

#include <string>
#include <string_view>

#include "data/save/SaveKeys.h"

namespace brisquel::save {

// The player's avatars, or classic skins.
struct Collection {
  bool Owns(std::string_view code) const;
  // Also adds its percents to the player's bonus. One that is owned already changes nothing.
  void Grant(std::string_view code) const;

  std::string InUse() const;
  void Use(std::string_view code) const;

  const char* table;
  const char* ownedKey;
  const char* inUseKey;
  const char* defaultCode;
};

inline constexpr Collection kAvatars{"avatars", keys::kAvatars, keys::kAvatarInUse, "A1"};
inline constexpr Collection kClassicSkins{"classicskins", keys::kClassicSkins, keys::kClassicSkinInUse, "SK0"};

}  // namespace brisquel::save

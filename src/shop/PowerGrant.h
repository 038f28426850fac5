#pragma once

#include <string>

namespace brisquel {

// These change the save in memory; the caller syncs.

// A power that has all its stars gets infusions instead. A new one gets its badge; returns whether it is new.
bool GrantPowerPoints(const std::string& powerCode, int value);

// With its badge.
void GrantAvatar(const std::string& avatarCode);

// The avatar that comes with a new power, and its badge. Does nothing for a power that brings none.
void GrantFirstAvatar(const std::string& powerCode);

}  // namespace brisquel

/*
 * Adds power points and avatars to the save and raises the badges that announce them.
 * GrantPowerPoints tells its caller whether the power was new, which is the case that
 * GrantFirstAvatar is for.
 */
#include "shop/PowerGrant.h"

#include "core/alerts/AlertsNotificationManager.h"
#include "core/game/GameManagerScript.h"
#include "core/save/GameSaveManager.h"
#include "data/GeneralInfo.h"
#include "data/save/Powers.h"
#include "data/save/SaveKeys.h"

namespace brisquel {

bool GrantPowerPoints(const std::string& powerCode, int value) {
  // Read before anything is added, since both the stars passed to AddPP and the ownership test at
  // the end need the power as it was.
  const save::Power before = save::LoadPower(powerCode);
  const rules::PpGain gain = rules::AddPP(GeneralInfo::GetPowerRarity(powerCode), before.stars, value);
  // A gain is paid out one way or the other: when it holds infusions, the power's points stay
  // untouched.
  if (gain.infusions) {
    GameManagerScript::UpdateCurrency(gain.infusions->code, gain.infusions->amount);
  } else {
    GameSaveManager::AddToKey(keys::kPowerPp(powerCode), gain.pp);
  }
  if (before.IsOwned()) return false;
  AlertsNotificationManager::AddNotification(badge::kPowers, powerCode);
  return true;
}

void GrantAvatar(const std::string& avatarCode) {
  GameManagerScript::AddProfileAvatar(avatarCode);
  AlertsNotificationManager::AddNotification(badge::kAvatars, avatarCode);
}

void GrantFirstAvatar(const std::string& powerCode) {
  const std::string avatar = GeneralInfo::GetPowerProfileAvatar(powerCode, false);
  if (!avatar.empty()) GrantAvatar(avatar);
}

}  // namespace brisquel

/*
 * Keeps the badges as one JSON object in the save, where a plain code maps to a number and a group
 * code maps to an object of such codes. Both share the top level, so a plain code must not equal a
 * group's. A change loads the whole object, edits a copy and writes it back; the checks only read.
 * Lunchboxes, the driller and the guest account have no badge of their own and are worked out from
 * other saved data.
 */
#include "core/alerts/AlertsNotificationManager.h"

#include <algorithm>

#include "core/account/PlayerAuthenticationManager.h"
#include "core/save/GameSaveManager.h"
#include "data/save/Lunchboxes.h"
#include "data/save/SaveKeys.h"

namespace brisquel {
namespace {

constexpr char kDriller[] = "BUDR1";
constexpr int kLastDrillerStep = 6;

Json Badges() {
  return GameSaveManager::LoadJson(keys::kBadges, Json::Object());
}

void SetBadges(const Json& badges) {
  GameSaveManager::SaveKeyToFileAndSync(keys::kBadges, badges.Dump());
}

// Replaces the whole group, and creates it if it is missing.
void SetGroup(std::string_view groupCode, const Json& group) {
  Json badges = Badges();
  badges.Set(groupCode, group);
  SetBadges(badges);
}

// A missing group reads as an empty one, so adding to it needs no preparation and checking it
// gives false.
Json Group(std::string_view groupCode) {
  return Badges().Find(groupCode).value_or(Json::Object());
}

// A code that is already there keeps its value, so badges do not count: adding "a" twice to {}
// leaves {"a": 1}, and one removal clears it.
Json With(Json codes, std::string_view code) {
  if (!codes.Has(code)) codes.Set(code, 1);
  return codes;
}

Json Without(Json codes, std::string_view code) {
  codes.Remove(code);
  return codes;
}

// Has comes first so that a missing code is never indexed. A code stored with 0 counts as off.
bool IsOn(const Json& codes, std::string_view code) {
  return codes.Has(code) && codes[code].Int() > 0;
}

// False when no date is stored. The exact moment of the date already counts as come.
bool HasCome(std::string_view dateKey) {
  const auto date = GameSaveManager::LoadDate(dateKey);
  return date && Clock::Now() >= *date;
}

}  // namespace

void AlertsNotificationManager::Load() {
  // Writes the empty object only when nothing is stored, so the badges of earlier runs are kept.
  if (GameSaveManager::LoadValueFromFile(keys::kBadges, "").empty()) SetBadges(Json::Object());
}

void AlertsNotificationManager::AddNotification(std::string_view notificationCode) {
  SetBadges(With(Badges(), notificationCode));
}
void AlertsNotificationManager::AddNotification(std::string_view groupCode, std::string_view notificationCode) {
  SetGroup(groupCode, With(Group(groupCode), notificationCode));
}
void AlertsNotificationManager::RemoveNotification(std::string_view notificationCode) {
  SetBadges(Without(Badges(), notificationCode));
}
void AlertsNotificationManager::RemoveNotification(std::string_view groupCode, std::string_view notificationCode) {
  // Without the check, removing from a group that does not exist would write an empty one into the
  // save.
  if (Badges().Has(groupCode)) SetGroup(groupCode, Without(Group(groupCode), notificationCode));
}
void AlertsNotificationManager::RemoveNotificationGroup(std::string_view groupCode) {
  // The group stays in the save as an empty object, which CheckNotificationGroup reports as off.
  if (Badges().Has(groupCode)) SetGroup(groupCode, Json::Object());
}

bool AlertsNotificationManager::CheckNotification(std::string_view notificationCode) {
  return IsOn(Badges(), notificationCode);
}
bool AlertsNotificationManager::CheckNotification(std::string_view groupCode, std::string_view notificationCode) {
  return IsOn(Group(groupCode), notificationCode);
}
bool AlertsNotificationManager::CheckNotificationGroup(std::string_view groupCode) {
  return std::ranges::any_of(Group(groupCode).Items(), [](const Json& value) { return value.Int() > 0; });
}

bool AlertsNotificationManager::CheckLunchboxesNotification() {
  // Slots are numbered from 1, and the last one is included.
  for (int slot = 1; slot <= save::LunchboxSlots(); ++slot) {
    if (save::LunchboxIn(slot).IsReady()) return true;
  }
  return false;
}

bool AlertsNotificationManager::CheckSupplyDrillers() {
  // With no step stored the driller counts as being at step 1. Steps up to 6 also need their claim
  // date to have come; at step 7 the answer is false whatever the date.
  return GameSaveManager::LoadValueFromFile(keys::kTimedBundleStep(kDriller), 1) <= kLastDrillerStep &&
         HasCome(keys::kTimedBundleClaimableDate(kDriller));
}

bool AlertsNotificationManager::CheckGuestAccount() {
  return !GameSaveManager::LoadValueFromFile(PlayerAuthenticationManager::kGuestIdKey, "").empty();
}

}  // namespace brisquel

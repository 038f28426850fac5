#pragma once

#include <string>
#include <string_view>

#include "rules/Worlds.h"

namespace brisquel {

// The groups of badges whose names are fixed, and the one plain code.
namespace badge {
inline constexpr char kCurrency[] = "currency";
inline constexpr char kAvatars[] = "avatars";
inline constexpr char kPowers[] = "powers";
inline constexpr char kShowcasePops[] = "showcasePops";
inline constexpr char kShowcaseSkins[] = "showcaseSkins";
inline constexpr char kMailbox[] = "mailbox";
inline constexpr char kDailyTask[] = "dailyTask";
inline constexpr char kStatusLvSteps[] = "statusLvSteps";
inline constexpr char kWorldsStarGifts[] = "worldsStarGifts";
inline constexpr char kLunchboxesBar[] = "inventory.lunchboxesBar";

// These groups exist for each world.
inline std::string StarGifts(int world, int difficulty) {
  return "starGifts.w" + std::to_string(world) + "." + rules::DifficultyCode(difficulty);
}
inline std::string DifficultyUnlocked(int world) {
  return "difficultyUnlocked.w" + std::to_string(world);
}

}  // namespace badge

// The dots that mark something new: plain codes, and codes within groups. Every change syncs the whole save.
class AlertsNotificationManager {
 public:
  static void Load();

  static void AddNotification(std::string_view notificationCode);
  static void AddNotification(std::string_view groupCode, std::string_view notificationCode);
  static void RemoveNotification(std::string_view notificationCode);
  static void RemoveNotification(std::string_view groupCode, std::string_view notificationCode);
  static void RemoveNotificationGroup(std::string_view groupCode);

  static bool CheckNotification(std::string_view notificationCode);
  static bool CheckNotification(std::string_view groupCode, std::string_view notificationCode);
  static bool CheckNotificationGroup(std::string_view groupCode);

  // These are worked out from other keys: a lunchbox can be opened, the driller claimed, the player is a guest.
  static bool CheckLunchboxesNotification();
  static bool CheckSupplyDrillers();
  static bool CheckGuestAccount();
};

}  // namespace brisquel

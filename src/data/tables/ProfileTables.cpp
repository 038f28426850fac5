/*
 * Turns the tables of the player's own state into save keys. ProfileTables pairs each table's name
 * with a rule: Plain for single values, Coded for values that get a key for each code, and Store
 * for those kept together as JSON. Collection serves avatars and skins, which need both a JSON
 * object of what is owned and a plain key for the one in use.
 */
#include "core/save/GameSaveManager.h"
#include "data/tables/Rules.h"

namespace brisquel::tables {
namespace {

// What the player owns, and which of it is in use.
Rule Collection(std::string ownedKey, std::string inUseKey, std::string codeColumn) {
  // Both parts read the same rows: the first stores each code with its flag, the second picks out
  // the selected code. If no row is selected, the key in use is not written and keeps what it
  // held; if several are, the last one stands.
  return Both(Store(ownedKey, By(codeColumn, "SelectedFlag")), [=](const Rows& rows) {
    for (const Json& row : rows) {
      if (row["SelectedFlag"].Text() == kYes) GameSaveManager::SaveKeyToFile(inUseKey, row[codeColumn].Text());
    }
  });
}

}  // namespace

// clang-format off
RulesByTable ProfileTables() {
  // The tables read with Last describe the player in one row, so they have no code to group by,
  // and further rows would not throw. Coded writes a key for each row and column: a power's row
  // sets its stars, class and PP under three keys. The team's slots count from 0 in the keys but
  // from 1 in the columns, so kTeamSlot(0) takes PowerCodeSlot1.
  return {
      {"player_status", Plain({
          {keys::kPlayerName, "PlayerName"}, {keys::kPublicId, "PlayerPublicId"}, {keys::kPlayerLevel, "PlayerLevel"},
          {keys::kXpForNextLevel, "PlayerXpForNextLevel"}, {keys::kLives, "PlayerLives"},
          {keys::kLunchboxSlots, "PlayerLunchboxSlots"}, {keys::kTotalLoginDays, "PlayerTotalLogin"},
          {keys::kNextDateChange, DateOf("NextDateChange")}})},
      {"player_gameplaystats", Store(keys::kGameplayStats, Last(Record({
          {"playtime", "PlayTime"}, {"bestScore", "BestScore"}, {"bestStreak", "BestStreak"},
          {"totalWins", "TotalWins"}, {"totalTriggers", "TotalTriggers"},
          {"totalIntimidations", "TotalIntimidations"}})))},
      {"player_decorations", Store(keys::kDecorations, By("DecorationCode", "DecorationValue"))},
      {"player_tutorial", Plain({{keys::kTutorialStep, "Step"}})},

      {"player_currency", Coded("CurrencyCode", {{keys::kCurrency, "CurrencyValue"}})},
      {"player_increment", Store(keys::kIncrement, Last(Record({
          {"C02", "C02Increment"}, {"C03", "C03Increment"}, {"XP", "XPIncrement"}})))},
      {"player_avatars", Collection(keys::kAvatars, keys::kAvatarInUse, "AvatarCode")},
      {"player_classicskins", Collection(keys::kClassicSkins, keys::kClassicSkinInUse, "SkinCode")},

      {"player_powers", Coded("PowerCode", {
          {keys::kPowerStars, "EvolutionStars"}, {keys::kPowerClass, "ClassStars"}, {keys::kPowerPp, "PPValue"}})},
      {"player_powersteam", Plain({
          {keys::kTeamSlot(0), "PowerCodeSlot1"}, {keys::kTeamSlot(1), "PowerCodeSlot2"},
          {keys::kTeamSlot(2), "PowerCodeSlot3"}})},

      {"player_dailies", Coded("DailyActionCode", {{keys::kDailyUsesLeft, "DailyActionLeft"}})},
      {"player_dailylogin", Store(keys::kDailyLoginBonus, By("LoginBonusCode", Record({
          {"currentStep", "CurrentStep"}, {"nextLoginDate", DateOf("NextLoginDate")}})))},
      {"player_dailytask", Store(keys::kDailyTask, Last(Record({
          {"gamesCount", "GamesCount"}, {"step", "ClaimableRewardStep"}, {"totalDays", "TotalDaysCompleted"}})))},
      {"player_claimablerewards", Coded("RewardCode", {{keys::kClaimedSteps, "RewardClaimableStep"}})},
  };
}
// clang-format on

}  // namespace brisquel::tables

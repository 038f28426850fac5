/*
 * Moves a player over a date change: the next change is set first, then dailies, login bonuses and
 * mail are brought up to date, and stock and monthly counts are cleared when their period has
 * turned. Days are counted from the stored next date change, not from the clock.
 */
#include "server/player/NewDay.h"

#include <chrono>

#include "rules/DateChange.h"

namespace brisquel::server {
namespace {

constexpr int kOfferRestockDays = 7;

// The day now running is the one before the next date change.
int64_t CurrentDay(const Player& player) {
  return rules::GameDay(player.status.nextDateChange) - 1;
}

std::chrono::year_month MonthOf(int64_t day) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
  return date.year() / date.month();
}

void RefillDailies(Player& player) {
  for (const Row& row : player.StaticTables()["dailies"].All()) {
    player.dailies[row.Text("DailyActionCode")] = row.Int("UsesPerDay");
  }
  player.embersRefreshesLeft = rules::kDailyEmbersRefreshes;
  player.dailyTask.games = 0;
  player.dailyTask.step = 0;
  player.crackle.dailyAvailable = true;
}

void AdvanceLoginBonuses(Player& player) {
  std::map<std::string, LoginBonus> running;
  for (const Row& login : player.StaticTables()["dailylogin"].All()) {
    if (!login.Flag("ActiveFlag") || player.Now() > login.Date("EndDate")) continue;
    const std::string& code = login.Text("DailyLoginCode");
    LoginBonus& bonus = running[code] = ValueOf(player.loginBonuses, code);
    // A bonus claimed after this morning's reset, in a session begun yesterday, stays stamped for today.
    if (bonus.claimed && bonus.nextLogin <= player.Now()) {
      // Steps wrap around: with 7 steps in all, step 6 is followed by 0.
      bonus.step = (bonus.step + 1) % login.Int("TotalSteps", 1);
      bonus.claimed = false;
    }
  }
  // Replacing the whole map drops the progress of logins that have ended or are switched off.
  player.loginBonuses = std::move(running);
}

void DeliverMail(Player& player) {
  std::erase_if(player.mails, [&](const Mail& mail) { return mail.expires <= player.Now(); });
  for (const Row& mail : player.StaticTables()["mail"].Where({{"SentOnLogin", player.status.totalLogins}})) {
    player.mails.push_back({mail.Int("MailCode"), player.Now() + mail.Int("DaysKept") * rules::kSecondsPerDay});
  }
}

}  // namespace

void BeginNewDay(Player& player) {
  // Must be read before nextDateChange is overwritten, or both days would be the same.
  const int64_t lastDay = CurrentDay(player);
  player.status.nextDateChange = rules::NextDateChange(player.Now());
  // Counted before the mail goes out, so the third login gets the rows whose SentOnLogin is 3.
  ++player.status.totalLogins;
  const int64_t today = CurrentDay(player);

  RefillDailies(player);
  AdvanceLoginBonuses(player);
  DeliverMail(player);
  // Restocks at fixed blocks of seven days, not seven days after a purchase: 13 / 7 is 1 and 14 /
  // 7 is 2, so going from day 13 to 14 clears the sold offers.
  if (today / kOfferRestockDays != lastDay / kOfferRestockDays) player.supply.soldOffers.clear();
  if (MonthOf(today) != MonthOf(lastDay)) {
    for (auto& [code, count] : player.pops) count.monthly = 0;
  }
}

int ActiveLoginStep(const Player& player, const Row& login) {
  // A start still ahead counts as step 0 instead of giving a negative remainder.
  const int64_t daysRun = std::max<int64_t>(CurrentDay(player) - rules::GameDay(login.Date("StartDate")), 0);
  return static_cast<int>(daysRun % login.Int("TotalSteps", 1));
}

}  // namespace brisquel::server

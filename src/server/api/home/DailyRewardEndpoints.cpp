/*
 * Pays the home rewards: embers for watched ads, login bonuses and daily task steps. Each handler
 * checks what the player's state allows, finds the amount for the step reached, gives it and moves
 * that state on.
 */
#include "rules/Currencies.h"
#include "rules/DateChange.h"
#include "rules/HomeRewards.h"
#include "server/api/Routes.h"
#include "server/player/NewDay.h"

namespace brisquel::server {
namespace {

void PayEmbersAd(Call& call) {
  // Read before the use is taken, since the ads already watched are the index of the payment: the
  // first ad finds all uses left and takes entry 0.
  const int watched = rules::kEmbersAds - call.player.DailyLeft(daily::kEmbersAd);
  call.player.UseDaily(daily::kEmbersAd);
  call.player.Give(rules::currency::kEmbers, rules::kEmbersAdPayments.at(watched));
}

void ClaimLoginBonus(Call& call) {
  const std::string& code = call.Text(0);
  const auto running = call.player.loginBonuses.find(code);
  Require(running != call.player.loginBonuses.end(), "no such bonus");
  LoginBonus& bonus = running->second;
  Require(bonus.nextLogin <= call.now, "not due");

  const Row& login = call.tables["dailylogin"].Get(code);
  // Without the mandatory flag the stored step counts, held at the last one: with 7 total steps, a
  // stored 9 pays step 6.
  const int step = login.Flag("DayMandatoryFlag") ? ActiveLoginStep(call.player, login)
                                                  : std::min(bonus.step, login.Int("TotalSteps") - 1);
  const Row& reward = call.tables["dailyloginrewards"].Get({{"DailyLoginCode", code}, {"LoginStep", step}});
  call.player.Give(reward.Text("CurrencyCode"), reward.Int("CurrencyValue"));
  bonus = {.step = step, .nextLogin = rules::NextDateChange(call.now), .claimed = true};
}

void ClaimDailyTask(Call& call) {
  DailyTask& task = call.player.dailyTask;
  const int step = call.Int(0, 0, rules::kDailyTaskBonusStep);
  Require(step == task.step, "out of order");
  const Row& reward = call.tables["dailytaskrewards"].Get({{"Step", step}});
  // Raised before the checks below, so the last line sees the new step: claiming step
  // kDailyTaskSteps - 1 completes the day.
  ++task.step;

  if (step == rules::kDailyTaskBonusStep) {
    Require(task.daysCompleted >= rules::kDailyTaskBonusDays, "too few days");
    call.player.Give(reward.Text("RewardCode"), reward.Int("RewardValue"));
    task.daysCompleted = 0;
    return;
  }
  Require(task.games >= reward.Int("GamesNeeded"), "too few games");
  call.player.GiveRaised(reward.Text("RewardCode"), reward.Int("RewardValue"));
  if (task.step == rules::kDailyTaskSteps) ++task.daysCompleted;
}

}  // namespace

void AddDailyRewardEndpoints(Routes& routes) {
  routes.Add("home/getHomeEmbersAdRewards", PayEmbersAd);
  routes.Add("dailyLogin/getCurrentRewards", ClaimLoginBonus, {.fields = 1, .repeatable = true});
  routes.Add("dailyTask/getDailyTaskRewards", ClaimDailyTask, {.fields = 1, .repeatable = true});
}

}  // namespace brisquel::server

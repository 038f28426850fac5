/*
 * Turns the daily uses, login bonuses, daily task, claimed ladder steps, lunchboxes and mails of a
 * player into the rows that the game imports. Each function only reads the state that the home
 * endpoints change, and the list at the end pairs it with a table name.
 */
#include "rules/Lunchboxes.h"
#include "server/api/importTables/PlayerTables.h"

namespace brisquel::server {
namespace {

Rows DailyRows(const Call& call) {
  Rows rows;
  for (const auto& [code, left] : call.player.dailies)
    rows.push_back({{"DailyActionCode", code}, {"DailyActionLeft", left}});
  return rows;
}

Rows LoginBonusRows(const Call& call) {
  Rows rows;
  for (const auto& [code, bonus] : call.player.loginBonuses) {
    rows.push_back({{"LoginBonusCode", code}, {"CurrentStep", bonus.step}, {"NextLoginDate", bonus.nextLogin}});
  }
  return rows;
}

Rows DailyTaskRow(const Call& call) {
  const DailyTask& task = call.player.dailyTask;
  return OneRow(
      {{"GamesCount", task.games}, {"ClaimableRewardStep", task.step}, {"TotalDaysCompleted", task.daysCompleted}});
}

Rows LadderRows(const Call& call) {
  // Three fixed ladders come first, then one for each pair of world and difficulty. All get a row,
  // including those with nothing claimed yet.
  std::vector<std::string> ladders{ladder::kStatusLevel, ladder::kGiantGifts, ladder::kWorldGifts};
  for (int world = 1; world <= kWorlds; ++world) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty)
      ladders.push_back(ladder::ActGifts(world, difficulty));
  }
  Rows rows;
  for (const auto& code : ladders)
    rows.push_back({{"RewardCode", code}, {"RewardClaimableStep", call.player.ClaimedSteps(code)}});
  return rows;
}

Rows LunchboxesRow(const Call& call) {
  Row row;
  int number = 0;
  for (const LunchboxSlot& slot : call.player.lunchboxes.slots) {
    // All slots share one row, told apart by the column name: the first fills LbSlot1 and
    // UnlockDateSlot1. An empty slot sends its columns too, so the game can see that it was
    // emptied.
    const std::string suffix = std::to_string(++number);
    row.Set({"LbSlot" + suffix, slot.code});
    row.Set({"UnlockDateSlot" + suffix, slot.unlockDate});
  }
  row.Set({"SpecialBarFillAmount", call.player.lunchboxes.bar});
  return OneRow(row);
}

Rows LunchboxRewardRows(const Call& call) {
  Rows rows;
  for (const auto& [code, amount] : rules::kLunchboxBarRewards) {
    // The rules list the rewards and the player's set only gives the flag, so a refresh that
    // clears the set turns every flag false.
    rows.push_back({{"RewardCode", code}, {"ClaimedFlag", call.player.lunchboxes.claimedBarRewards.contains(code)}});
  }
  return rows;
}

Rows RewardsOf(const Call& call, const Mail& mail) {
  return call.tables["mailrewards"].Where({{"MailCode", mail.code}});
}

Rows MailRows(const Call& call) {
  Rows rows;
  for (const Mail& mail : call.player.mails) {
    // Same limit as in claiming: a mail that expires at this very second is neither listed nor
    // paid.
    if (mail.expires <= call.now) continue;
    const Row& text = call.tables["mail"].Get({{"MailCode", mail.code}});
    rows.push_back({{"MailCode", mail.code},
                    {"MailName", text.Text("MailName")},
                    {"MailMessage", text.Text("MailMessage")},
                    {"MailExpireDate", mail.expires},
                    {"ClaimableFlag", !RewardsOf(call, mail).empty()}});
  }
  return rows;
}

Rows MailRewardRows(const Call& call) {
  Rows rows;
  for (const Mail& mail : call.player.mails) {
    if (mail.expires <= call.now) continue;
    // RewardsOf returns rows by value, so moving them out leaves the static table as it was. The
    // expiry check above keeps these rows in step with the listed mails.
    for (Row& reward : RewardsOf(call, mail)) rows.push_back(std::move(reward));
  }
  return rows;
}

}  // namespace

std::vector<PlayerTable> HomeTables() {
  return {
      {"player_dailies", DailyRows},        {"player_dailylogin", LoginBonusRows},
      {"player_dailytask", DailyTaskRow},   {"player_claimablerewards", LadderRows},
      {"player_lunchboxes", LunchboxesRow}, {"player_lunchboxrewards", LunchboxRewardRows},
      {"player_mailbox", MailRows},         {"player_mailboxreward", MailRewardRows},
  };
}

}  // namespace brisquel::server
